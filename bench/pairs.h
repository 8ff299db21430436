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
  // Pairs as people and other programs write them: CR LF or LF line ends, a
  // blank after some commas, an empty line now and then, one-digit numbers,
  // signs, leading zeros and the ends of the range among ordinary pairs.
  kTyped,
};

inline std::optional<Shape> parse_shape(std::string_view name) {
  if (name == "full") return Shape::kFullRange;
  if (name == "small") return Shape::kSmall;
  if (name == "typed") return Shape::kTyped;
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

// A value of a full-range or small pair.
inline std::int32_t draw(Random& random, Shape shape) {
  const std::uint64_t bits = random.next();
  if (shape == Shape::kSmall) return static_cast<std::int32_t>(1 + bits % 999);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}

inline void append_number(std::string& text, std::int32_t value) {
  char number[16];
  text.append(number, std::to_chars(number, number + sizeof number, value).ptr);
}

// One integer of a typed pair. The shares are large enough that a reader which
// stopped taking any one of these forms at full speed shows in the figures.
inline void append_typed_integer(std::string& text, Random& random) {
  const std::uint64_t bits = random.next();
  const std::uint64_t share = bits % 20;  // in twentieths
  const auto small = static_cast<std::int32_t>(1 + (bits >> 8) % 999);
  const bool either = (bits >> 20) % 2 == 0;
  if (share < 7) {  // 35%: one digit
    text.push_back(static_cast<char>('1' + (bits >> 8) % 9));
  } else if (share < 9) {  // 10%: an explicit plus
    text.push_back('+');
    append_number(text, small);
  } else if (share < 10) {  // 5%: negative
    append_number(text, -small);
  } else if (share < 12) {  // 10%: one or two leading zeros
    text.append(either ? 1 : 2, '0');
    append_number(text, small);
  } else if (share < 13) {  // 5%: the ends of the range
    append_number(text, either ? INT32_MIN : INT32_MAX);
  } else {  // 35%: ordinary, full-range or small
    append_number(text, draw(random, either ? Shape::kFullRange : Shape::kSmall));
  }
}

inline std::string make_pairs(std::size_t count, Shape shape, std::uint64_t seed = 1) {
  Random random(seed);
  std::string text;
  text.reserve(count * 26 + 4);
  for (std::size_t i = 0; i < count; ++i) {
    if (shape != Shape::kTyped) {
      append_number(text, draw(random, shape));
      text.push_back(',');
      append_number(text, draw(random, shape));
      text.push_back('\n');
      continue;
    }
    const std::uint64_t layout = random.next();
    const std::string_view line_end = layout % 2 == 0 ? "\r\n" : "\n";  // half CR LF
    if ((layout >> 8) % 10 == 0) text += line_end;                      // 10%: an empty line
    append_typed_integer(text, random);
    text.push_back(',');
    if ((layout >> 16) % 5 < 2) text.push_back(' ');  // 40%: a blank after the comma
    append_typed_integer(text, random);
    text += line_end;
  }
  // A drawn pair is never 0,0: full-range zeros are rare and answered like any
  // pair, and every other value is at least 1 in magnitude.
  text += "0,0\n";
  return text;
}

}  // namespace gcd::bench

#endif  // GCD_BENCH_PAIRS_H_
