// The calculator's arithmetic: the greatest common divisor of two signed 32-bit
// integers by Euclid's remainder method.
//
// The result is unsigned so that it is the true divisor for every pair, as the
// magnitude of -2147483648 does not fit in a signed 32-bit integer. gcd(n, 0)
// is |n|, and gcd(0, 0) is 0.
#ifndef GCD_GREATEST_COMMON_DIVISOR_H_
#define GCD_GREATEST_COMMON_DIVISOR_H_

#include <cstdint>
#include <utility>

namespace gcd {

// |value| without overflow, also for the most negative value.
constexpr std::uint32_t magnitude(std::int32_t value) noexcept {
  const auto bits = static_cast<std::uint32_t>(value);
  return value < 0 ? 0U - bits : bits;
}

constexpr std::uint32_t greatest_common_divisor(std::int32_t first, std::int32_t second) noexcept {
  std::uint32_t larger = magnitude(first);
  std::uint32_t smaller = magnitude(second);
  if (larger < smaller) std::swap(larger, smaller);
  // Every number divides zero, so the other magnitude is the answer; Euclid's
  // first step would otherwise divide by zero.
  if (smaller == 0) return larger;
  std::uint32_t remainder = 0;
  do {
    remainder = larger % smaller;
    larger = smaller;
    smaller = remainder;
  } while (remainder != 0);
  return larger;
}

}  // namespace gcd

#endif  // GCD_GREATEST_COMMON_DIVISOR_H_
