#include "input_reader.h"

#include <algorithm>
#include <cstdint>

namespace gcd {
namespace {

constexpr bool is_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool is_digit(char c) noexcept { return static_cast<unsigned char>(c - '0') < 10; }

// Magnitudes are capped here while digits accumulate: one past INT32_MAX is
// enough to saturate either way, and keeps the sum far from overflow.
constexpr std::uint64_t kMagnitudeCap = std::uint64_t{INT32_MAX} + 1;

}  // namespace

bool InputReader::refill() noexcept {
  if (ended_) return false;
  const std::ptrdiff_t n = source_.read({buffer_.data(), kBufferSize});
  if (n <= 0) {
    ended_ = true;
    failed_ = n < 0;
    return false;
  }
  pos_ = buffer_.data();
  end_ = pos_ + n;
  *end_ = '\0';
  return true;
}

char InputReader::peek() noexcept {
  if (pos_ == end_) refill();
  return *pos_;  // the sentinel at the end of the input
}

void InputReader::skip_space() noexcept {
  do {
    while (is_space(*pos_)) ++pos_;
  } while (pos_ == end_ && refill());
}

bool InputReader::read_integer(std::int32_t& value) noexcept {
  const char sign = peek();
  if (sign == '+' || sign == '-') ++pos_;
  if (!is_digit(peek())) return false;
  std::uint64_t magnitude = 0;
  do {
    for (; is_digit(*pos_); ++pos_) {
      magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(*pos_ - '0'), kMagnitudeCap);
    }
  } while (pos_ == end_ && refill());
  const auto signed_magnitude = static_cast<std::int64_t>(magnitude);
  value = static_cast<std::int32_t>(
      sign == '-' ? -signed_magnitude : std::min<std::int64_t>(signed_magnitude, INT32_MAX));
  return true;
}

bool InputReader::read_pair(std::int32_t& first, std::int32_t& second) noexcept {
  skip_space();
  if (pos_ == end_) return false;
  if (!read_integer(first) || peek() != ',') return true;
  ++pos_;
  skip_space();
  read_integer(second);
  return true;
}

int InputReader::discard_one() noexcept {
  if (pos_ == end_ && !refill()) return -1;
  return static_cast<unsigned char>(*pos_++);
}

}  // namespace gcd
