#include "input_reader.h"

#include <algorithm>
#include <cstdint>

namespace gcd {
namespace {

constexpr bool is_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool is_digit(char c) noexcept { return static_cast<unsigned char>(c - '0') < 10; }

// The largest magnitude an int32 of each sign has.
constexpr std::uint64_t largest_magnitude(bool negative) noexcept {
  return std::uint64_t{INT32_MAX} + (negative ? 1 : 0);
}

// Past every int32 magnitude, so that a number out of range is told apart from
// the ends of the range, and far from overflow while digits accumulate.
constexpr std::uint64_t kMagnitudeCap = largest_magnitude(true) + 1;

// `magnitude` with its sign; it must be at most largest_magnitude(negative).
constexpr std::int32_t with_sign(bool negative, std::uint64_t magnitude) noexcept {
  const auto bits = static_cast<std::uint32_t>(magnitude);
  return static_cast<std::int32_t>(negative ? 0U - bits : bits);
}

// The most digits the fast path takes: their value cannot overflow 64 bits.
constexpr std::size_t kFastDigits = 18;

// Scans "[sign]digits" at `p` for the fast path. Returns the end, or nullptr
// when there are no digits, too many for it, or a value out of range (which the
// general path clamps and reports).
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
  if (magnitude > largest_magnitude(negative)) return nullptr;
  value = with_sign(negative, magnitude);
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

InputReader::Conversion InputReader::read_integer(std::int32_t& value) noexcept {
  const char sign = peek();
  const bool negative = sign == '-';
  if (negative || sign == '+') ++pos_;
  if (!is_digit(peek())) return Conversion::kNone;
  std::uint64_t magnitude = 0;
  do {
    for (; is_digit(*pos_); ++pos_) {
      magnitude = std::min(magnitude * 10 + static_cast<std::uint64_t>(*pos_ - '0'), kMagnitudeCap);
    }
  } while (pos_ == end_ && refill());
  const std::uint64_t largest = largest_magnitude(negative);
  value = with_sign(negative, std::min(magnitude, largest));
  return magnitude > largest ? Conversion::kClamped : Conversion::kInRange;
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
  const Conversion first_read = read_integer(first);
  if (first_read == Conversion::kNone || peek() != ',') return Pair::kPartial;
  ++pos_;
  skip_space();
  const Conversion second_read = read_integer(second);
  if (second_read == Conversion::kNone) return Pair::kPartial;
  const bool clamped = first_read == Conversion::kClamped || second_read == Conversion::kClamped;
  return clamped ? Pair::kClamped : Pair::kBoth;
}

}  // namespace gcd
