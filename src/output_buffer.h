// Buffered output to a Sink.
//
// Rule: once a write to the sink fails, failed() stays true and everything
// after is dropped. A caller checks it once instead of after every append.
#ifndef GCD_OUTPUT_BUFFER_H_
#define GCD_OUTPUT_BUFFER_H_

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "build_choices.h"
#include "byte_stream.h"

namespace gcd {

class OutputBuffer {
 public:
  // A line-buffered buffer hands each run of complete lines to the sink at
  // end_lines(), as a terminal needs; otherwise it writes full buffers only.
  OutputBuffer(Sink& sink, bool line_buffered) noexcept
      : sink_(sink), line_buffered_(line_buffered) {}
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // The most one append() or reserve() may take.
  static constexpr std::size_t kMaxPiece = 256;
  static constexpr std::size_t kCapacity = kSmallBuffers ? kMaxPiece : std::size_t{64} * 1024;

  // Returns room for `n` <= kMaxPiece bytes; commit() says how many were used.
  char* reserve(std::size_t n) noexcept {
    if (kCapacity - used_ < n) flush();
    return buffer_.data() + used_;
  }
  void commit(const char* end) noexcept { used_ = static_cast<std::size_t>(end - buffer_.data()); }

  void append(std::string_view text) noexcept {
    char* const to = reserve(text.size());
    std::memcpy(to, text.data(), text.size());
    commit(to + text.size());
  }

  // Marks the end of a run of complete lines.
  void end_lines() noexcept {
    if (line_buffered_) flush();
  }

  // Hands everything buffered to the sink; false if this or an earlier write failed.
  bool flush() noexcept;

  bool failed() const noexcept { return failed_; }

 private:
  Sink& sink_;
  bool line_buffered_;
  bool failed_ = false;
  std::size_t used_ = 0;
  std::array<char, kCapacity> buffer_;
};

}  // namespace gcd

#endif  // GCD_OUTPUT_BUFFER_H_
