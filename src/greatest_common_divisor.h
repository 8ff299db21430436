// The calculator's arithmetic: the greatest common divisor of two signed 32-bit
// integers by Euclid's remainder method, for one pair or for many at once.
//
// The result is unsigned so that it is the true divisor for every pair, as the
// magnitude of -2147483648 does not fit in a signed 32-bit integer. gcd(n, 0)
// is |n|, and gcd(0, 0) is 0.
#ifndef GCD_GREATEST_COMMON_DIVISOR_H_
#define GCD_GREATEST_COMMON_DIVISOR_H_

#include <array>
#include <cstddef>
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

// How many pairs greatest_common_divisors() keeps dividing at once: on x86-64,
// six kept the divider busier than eight, whose lanes no longer fit in registers.
inline constexpr std::size_t kLanes = 6;

// divisors[i] = greatest_common_divisor(firsts[i], seconds[i]) for every i < count.
//
// Each division waits for the one before it in the same pair, but not for
// those of other pairs, so kLanes pairs are stepped in turn and the processor
// overlaps their divisions. A lane whose pair is done takes the next one.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the pairs, in the order typed
inline void greatest_common_divisors(const std::int32_t* firsts, const std::int32_t* seconds,
                                     std::uint32_t* divisors, std::size_t count) noexcept {
  // A lane with nothing to divide and no pair (`pair` == count) is idle.
  std::array<std::uint32_t, kLanes> larger{};
  std::array<std::uint32_t, kLanes> smaller{};
  std::array<std::size_t, kLanes> pair{};
  pair.fill(count);
  std::size_t next = 0;
  std::size_t done = 0;
  while (done < count) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      if (smaller[lane] != 0) {
        const std::uint32_t remainder = larger[lane] % smaller[lane];
        larger[lane] = smaller[lane];
        smaller[lane] = remainder;
        continue;
      }
      if (pair[lane] != count) {
        divisors[pair[lane]] = larger[lane];
        ++done;
        pair[lane] = count;
      }
      if (next == count) continue;
      // Which magnitude is larger is a toss-up from pair to pair, so they
      // are ordered by masks rather than by a branch.
      const std::uint32_t of_first = magnitude(firsts[next]);
      const std::uint32_t of_second = magnitude(seconds[next]);
      const std::uint32_t swap =
          (of_first ^ of_second) & (0U - static_cast<std::uint32_t>(of_first < of_second));
      larger[lane] = of_first ^ swap;
      smaller[lane] = of_second ^ swap;
      pair[lane] = next++;
    }
  }
}

}  // namespace gcd

#endif  // GCD_GREATEST_COMMON_DIVISOR_H_
