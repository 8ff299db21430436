#include "greatest_common_divisor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace gcd {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

static_assert(greatest_common_divisor(270, 192) == 6, "usable in constant expressions");

// The result is unsigned because the magnitude of kMin, 2147483648, does not fit in an int32.
struct Case {
  std::int32_t first;
  std::int32_t second;
  std::uint32_t expected;
};

// kMin is -2^31 and has no prime factor but 2, hence 2 with 6, 1 with the odd kMax and 1 << 30
// with 1 << 30.
TEST(GreatestCommonDivisor, Table) {
  const Case cases[] = {
      {12, 18, 6},
      {18, 12, 6},
      {-12, 18, 6},
      {12, -18, 6},
      {-12, -18, 6},
      {7, 9, 1},
      {89, 55, 1},
      {5, 5, 5},
      {4, 12, 4},
      {1, 1, 1},
      {-1, 1, 1},
      {1, -1, 1},
      {270, 192, 6},
      {5, 0, 5},
      {0, -7, 7},
      {0, 1, 1},
      {kMin, 6, 2},
      {6, kMin, 2},
      {kMin, 0, 2147483648},
      {0, kMin, 2147483648},
      {kMin, kMin, 2147483648},
      {kMin, kMax, 1},
      {kMin, 1 << 30, 1 << 30},
      {kMax, kMax, 2147483647},
      {kMax, 0, 2147483647},
      {kMax, -kMax, 2147483647},
      {2147483646, 1073741823, 1073741823},
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(greatest_common_divisor(c.first, c.second), c.expected)
        << "GCD(" << c.first << "," << c.second << ")";
  }
}

// Magnitudes in 64 bits hold |INT32_MIN|, so std::gcd is a trustworthy oracle.
TEST(GreatestCommonDivisor, AgreesWithStdGcdOnRandomPairs) {
  // The fixed seed repeats the same engine sequence on each run.
  std::mt19937 random(20261215);
  std::uniform_int_distribution<std::int32_t> any(kMin, kMax);
  std::uniform_int_distribution<std::int32_t> small(-1000, 1000);
  for (int i = 0; i < 200000; ++i) {
    // Mix in small values so that common factors and zeros are frequent.
    const std::int32_t first = (i & 1) != 0 ? any(random) : small(random);
    // The two low bits of i choose the ranges: 0 takes both small, 1 and 2 mix them, 3 takes both
    // from the full range. The factor of 1 to 7 keeps small values within 7000, far from overflow.
    const std::int32_t second = (i & 2) != 0 ? any(random) : small(random) * (i % 7 + 1);
    const auto expected = std::gcd(std::int64_t{first}, std::int64_t{second});
    ASSERT_EQ(greatest_common_divisor(first, second), static_cast<std::uint64_t>(expected))
        << "GCD(" << first << "," << second << ")";
  }
}

// Pairs stepped together give each pair's own divisor in its own place, for
// every count around the lanes' width and far past it. The pairs take from 0 to
// 45 divisions (neighbouring Fibonacci numbers take the most), so lanes finish
// out of order and take new pairs at every step.
TEST(GreatestCommonDivisors, AgreeWithOnePairAtATime) {
  std::vector<std::int32_t> firsts = {12, kMin, 0, 1836311903, 5, 7, kMax, 0, -12, 6};
  std::vector<std::int32_t> seconds = {18, kMax, 0, 1134903170, 0, 9, kMax, kMin, 18, kMin};
  std::mt19937 random(20270104);
  std::uniform_int_distribution<std::int32_t> any(kMin, kMax);
  while (firsts.size() < 1000) {
    firsts.push_back(any(random));
    seconds.push_back(firsts.size() % 3 == 0 ? any(random) : any(random) % 1000);
  }
  std::vector<std::size_t> counts;
  for (std::size_t count = 0; count <= 3 * kLanes + 1; ++count) counts.push_back(count);
  counts.push_back(firsts.size());
  for (const std::size_t count : counts) {
    // One slot more than the count, which must stay as it was.
    std::vector<std::uint32_t> divisors(count + 1, 7777);
    greatest_common_divisors(firsts.data(), seconds.data(), divisors.data(), count);
    for (std::size_t i = 0; i < count; ++i) {
      ASSERT_EQ(divisors[i], greatest_common_divisor(firsts[i], seconds[i]))
          << "pair " << i << " of " << count << ": GCD(" << firsts[i] << "," << seconds[i] << ")";
    }
    EXPECT_EQ(divisors[count], 7777U) << "past the last of " << count;
  }
}

}  // namespace
}  // namespace gcd
