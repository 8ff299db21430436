// Reads the calculator's input: pairs written as "<integer>,<integer>", each
// followed by one byte that is discarded.
//
// Input is a byte stream, not lines. White space (blank, \t, \n, \v, \f, \r)
// before each integer is skipped; an integer is an optional sign and one or more
// decimal digits, clamped to the int32 range; the comma must follow the first
// integer directly. Reading stops at the first byte that does not fit, leaving it
// unread, except that a sign without digits is consumed.
//
// Rule: read_pair() stores only the integers it converts; the others keep the
// caller's values. Once the source has reported its end, it is not read again.
#ifndef GCD_INPUT_READER_H_
#define GCD_INPUT_READER_H_

#include <array>
#include <cstddef>
#include <cstdint>

#include "buffer_size.h"
#include "byte_stream.h"

namespace gcd {

class InputReader {
 public:
  explicit InputReader(Source& source) noexcept : source_(source) {}
  InputReader(const InputReader&) = delete;
  InputReader& operator=(const InputReader&) = delete;

  // What one read_pair() found.
  enum class Pair {
    kEnd,      // the input ended with nothing but white space; nothing converted
    kBoth,     // both integers converted, each within the int32 range
    kClamped,  // both converted, but one or both were out of range and clamped
    kPartial,  // one or neither converted
  };

  // Reads one pair, storing each integer it converts.
  Pair read_pair(std::int32_t& first, std::int32_t& second) noexcept {
    return read_whole_pair(first, second) ? Pair::kBoth : read_pair_piecewise(first, second);
  }

  // Reads and discards one byte; returns it, or -1 at the end of the input.
  int discard_one() noexcept {
    if (pos_ == end_ && !refill()) return -1;
    return static_cast<unsigned char>(*pos_++);
  }

  // Whether the source reported an error; from then on the input counts as ended.
  bool failed() const noexcept { return failed_; }

  static constexpr std::size_t kBufferSize = kSmallBuffers ? 32 : std::size_t{64} * 1024;

 private:
  // Refills the buffer once it is used up; false at the end of the input.
  bool refill() noexcept;
  // The fast path: reads a well-formed pair that stands whole in the buffer,
  // or reads nothing and returns false.
  bool read_whole_pair(std::int32_t& first, std::int32_t& second) noexcept;
  // The general path: any input, a byte at a time, refilling as needed.
  Pair read_pair_piecewise(std::int32_t& first, std::int32_t& second) noexcept;
  void skip_space() noexcept;
  enum class Conversion { kNone, kInRange, kClamped };
  // Converts one integer, if there is one, into `value`.
  Conversion read_integer(std::int32_t& value) noexcept;
  char peek() noexcept;

  Source& source_;
  // The byte after the data is always a NUL sentinel: every scanning loop stops
  // there because NUL is neither white space nor a digit, so they need no bounds
  // check per byte, only a check whether they stopped at the end.
  std::array<char, kBufferSize + 1> buffer_{};
  const char* pos_ = buffer_.data();
  const char* end_ = buffer_.data();
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace gcd

#endif  // GCD_INPUT_READER_H_
