// Source and Sink over POSIX file descriptors.
//
// Rule: interrupted calls are retried and short writes completed, so a caller
// sees only whole results: data, the end, or an error.
#ifndef GCD_FD_STREAM_H_
#define GCD_FD_STREAM_H_

#include "byte_stream.h"

namespace gcd {

class FdSource final : public Source {
 public:
  explicit FdSource(int fd) noexcept : fd_(fd) {}
  std::ptrdiff_t read(std::span<char> buffer) noexcept override;

 private:
  int fd_;
};

class FdSink final : public Sink {
 public:
  explicit FdSink(int fd) noexcept : fd_(fd) {}
  bool write(std::span<const char> bytes) noexcept override;

 private:
  int fd_;
};

}  // namespace gcd

#endif  // GCD_FD_STREAM_H_
