// Deterministic batches of input pairs for the benchmarks: one pair a line,
// closed by 0,0.
//
// Rule: the same count, shape and seed give the same text on every machine
// (own generator and mapping, no library distributions).
#ifndef GCD_BENCH_PAIRS_H_
#define GCD_BENCH_PAIRS_H_

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gcd::bench {

enum class Shape {
  kFullRange,  // both values uniform over the signed 32-bit range
  kSmall,      // both values in 1..999
};

inline std::optional<Shape> parse_shape(std::string_view name) {
  if (name == "full") return Shape::kFullRange;
  if (name == "small") return Shape::kSmall;
  return std::nullopt;
}

// splitmix64: tiny, fast and the same everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

 private:
  std::uint64_t state_;
};

inline std::int32_t draw(Random& random, Shape shape) {
  const std::uint64_t bits = random.next();
  if (shape == Shape::kSmall) return static_cast<std::int32_t>(1 + bits % 999);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}

inline std::string make_pairs(std::size_t count, Shape shape, std::uint64_t seed = 1) {
  Random random(seed);
  std::string text;
  text.reserve(count * 24 + 4);
  char number[16];
  for (std::size_t i = 0; i < count; ++i) {
    for (const char separator : {',', '\n'}) {
      text.append(number, std::to_chars(number, number + sizeof number, draw(random, shape)).ptr);
      text.push_back(separator);
    }
  }
  // A drawn pair is never 0,0: full-range zeros are rare and answered like any
  // pair, and small values start at 1.
  text += "0,0\n";
  return text;
}

}  // namespace gcd::bench

#endif  // GCD_BENCH_PAIRS_H_
