// The calculator's input rules as plainly as they read, a byte at a time with
// an index, written independently of src/: what the prompt loop should print,
// its exit status, and what it should report of its reading. The fuzz
// targets hold the program to it.
//
// Rule: the model reads the whole input at once; `stop` tells where it first
// asked for a byte past the end, which is where gcd given only that much of
// the input waits for more.
#ifndef GCD_FUZZ_LOOP_MODEL_H_
#define GCD_FUZZ_LOOP_MODEL_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "console_text.h"
#include "reading_report.h"

namespace gcd_fuzz {

// What the calculator should do with an input.
struct Expected {
  std::string output;
  int status = 0;
  std::vector<gcd::PassRead> passes;
  gcd::RunEnd end = gcd::RunEnd::kEndOfInput;
  std::uint64_t end_at = 0;
  gcd::WaitRead stop;
};

inline Expected model(std::string_view in) {
  using gcd::Conversion;
  using gcd::Stage;
  std::size_t at = 0;
  Expected expected;
  expected.output = gcd::kPromptLine;
  gcd::PassRead pass;
  Stage stage = Stage::kBetweenPairs;
  std::size_t from = 0;
  bool stopped = false;
  // Whether there is a byte at `at`; the first time there is none, where the reading stood.
  const auto there = [&] {
    if (at < in.size()) return true;
    if (!stopped) expected.stop = {stage, from, at, pass.first_value};
    stopped = true;
    return false;
  };
  const auto is_space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  const auto space = [&] {
    while (there() && is_space(in[at])) ++at;
  };
  const auto digit = [&] { return there() && in[at] >= '0' && in[at] <= '9'; };
  // Converts into `value`, clamped into the int32 range.
  const auto integer = [&](std::int32_t& value, gcd::IntegerRead& read, bool second) {
    read.from = from = at;
    stage = second ? Stage::kSecondSign : Stage::kFirstSign;
    bool negative = false;
    if (there() && (in[at] == '+' || in[at] == '-')) negative = in[at++] == '-';
    read.conversion = Conversion::kNone;
    if (digit()) {
      stage = second ? Stage::kSecondDigits : Stage::kFirstDigits;
      std::int64_t signed_value = 0;
      while (digit()) {
        const int d = in[at++] - '0';
        signed_value =
            std::clamp<std::int64_t>(signed_value * 10 + (negative ? -d : d),
                                     std::int64_t{INT32_MIN} - 1, std::int64_t{INT32_MAX} + 1);
      }
      const bool clamped = signed_value < INT32_MIN || signed_value > INT32_MAX;
      value =
          static_cast<std::int32_t>(std::clamp<std::int64_t>(signed_value, INT32_MIN, INT32_MAX));
      read.conversion = clamped ? Conversion::kClamped : Conversion::kInRange;
    }
    read.to = at;
    stage = second ? Stage::kAfterSecond : Stage::kAfterFirst;
    return read.conversion;
  };
  std::int32_t first = 0;
  std::int32_t second = 0;
  for (;;) {
    stage = Stage::kBetweenPairs;
    space();
    if (!there()) {
      expected.end_at = at;
      return expected;
    }
    pass = {};
    pass.begin = at;
    Conversion converted[2] = {integer(first, pass.first, false), Conversion::kNone};
    if (converted[0] != Conversion::kNone) pass.first_value = first;
    if (converted[0] != Conversion::kNone && there() && in[at] == ',') {
      pass.comma = true;
      pass.comma_at = at++;
      from = at;
      stage = Stage::kAfterComma;
      space();
      converted[1] = integer(second, pass.second, true);
    }
    const bool both = converted[0] != Conversion::kNone && converted[1] != Conversion::kNone;
    const bool clamped =
        converted[0] == Conversion::kClamped || converted[1] == Conversion::kClamped;
    if (!both || clamped) expected.status = 2;
    if (there()) {  // the discarded byte
      pass.discarded = static_cast<unsigned char>(in[at]);
      pass.discarded_space = is_space(in[at]);
      ++at;
    }
    pass.end = at;
    pass.first_value = first;
    pass.second_value = second;
    expected.passes.push_back(pass);
    from = at;
    if (first == 0 && second == 0) {
      expected.end = gcd::RunEnd::kZeros;
      expected.end_at = at;
      return expected;
    }
    const std::int64_t result = std::gcd(std::int64_t{first}, std::int64_t{second});
    expected.output += "GCD(" + std::to_string(first) + "," + std::to_string(second) +
                       ") = " + std::to_string(result) +
                       (result == 1 ? std::string(gcd::kRelativelyPrime) : "") + "\n\n" +
                       std::string(gcd::kPromptLine);
  }
}

}  // namespace gcd_fuzz

#endif  // GCD_FUZZ_LOOP_MODEL_H_
