// Source and Sink over the process's file descriptors, and the terminal test.
// This is the only platform code, in one implementation file per platform.
//
// Rule: a caller sees only whole results (data, the end, or an error), because
// interrupted calls are retried and short writes completed. The bytes are the
// platform's text streams. On Windows, CR LF reads as a line end, Ctrl-Z ends
// the input, and each line end is written as CR LF. Under WASI they are what
// the runtime connects the descriptors to.
#ifndef GCD_FD_STREAM_H_
#define GCD_FD_STREAM_H_

#include "byte_stream.h"

namespace gcd {

// The standard streams' descriptors, the same on every platform.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;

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

// Whether `fd` is an interactive terminal (a console on Windows), which must
// get each line as soon as it is complete.
bool is_terminal(int fd) noexcept;

}  // namespace gcd

#endif  // GCD_FD_STREAM_H_
