#include "input_reader.h"

#include <algorithm>
#include <cstdint>

namespace gcd {
namespace {

constexpr bool is_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool is_digit(char c) noexcept { return static_cast<unsigned char>(c - '0') < 10; }

// One past INT32_MAX: enough to saturate either way, and far from overflow
// while digits accumulate.
constexpr std::uint64_t kMagnitudeCap = std::uint64_t{INT32_MAX} + 1;

constexpr std::int32_t saturate(bool negative, std::uint64_t magnitude) noexcept {
  const auto capped = static_cast<std::int64_t>(std::min(magnitude, kMagnitudeCap));
  return static_cast<std::int32_t>(negative ? -capped : std::min<std::int64_t>(capped, INT32_MAX));
}

// The most digits the fast path takes: their value cannot overflow 64 bits.
constexpr std::size_t kFastDigits = 18;

// Scans "[sign]digits" at `p` for the fast path. Returns the end, or nullptr
// when there are no digits or too many for it.
const char* scan_integer(const char* p, std::int32_t& value) noexcept {
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  // Unsigned bytes spare a sign extension per digit.
  const auto* digit = reinterpret_cast<const unsigned char*>(p);
  std::uint64_t magnitude = 0;
  for (unsigned next = *digit - 0U - '0'; next < 10; next = *++digit - 0U - '0') {
    magnitude = magnitude * 10 + next;
  }
  const char* const end = reinterpret_cast<const char*>(digit);
  // One unsigned comparison for both "no digits" and "too many".
  if (static_cast<std::size_t>(end - p - 1) >= kFastDigits) return nullptr;
  value = saturate(negative, magnitude);
  return end;
}

}  // namespace

bool InputReader::refill() noexcept {
  if (ended_) return false;
  const std::ptrdiff_t n = source_.read({buffer_.data(), kBufferSize});
  if (n <= 0) {
    ended_ = true;
    failed_ = n < 0;
    return false;
  }
  buffer_[static_cast<std::size_t>(n)] = '\0';
  pos_ = buffer_.data();
  end_ = pos_ + n;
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
  value = saturate(sign == '-', magnitude);
  return true;
}

bool InputReader::read_whole_pair(std::int32_t& first, std::int32_t& second) noexcept {
  const char* p = pos_;
  while (is_space(*p)) ++p;
  std::int32_t first_read = 0;
  p = scan_integer(p, first_read);
  if (p == nullptr || *p != ',') return false;
  ++p;
  while (is_space(*p)) ++p;
  std::int32_t second_read = 0;
  p = scan_integer(p, second_read);
  // At the end of the buffer the second integer's digits may go on in the next read.
  if (p == nullptr || p == end_) return false;
  first = first_read;
  second = second_read;
  pos_ = p;
  return true;
}

InputReader::Pair InputReader::read_pair_piecewise(std::int32_t& first,
                                                   std::int32_t& second) noexcept {
  skip_space();
  if (pos_ == end_) return Pair::kEnd;
  if (!read_integer(first) || peek() != ',') return Pair::kPartial;
  ++pos_;
  skip_space();
  return read_integer(second) ? Pair::kBoth : Pair::kPartial;
}

}  // namespace gcd
