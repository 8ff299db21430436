/*
 * Pins the exact bytes of the result line and the prompt. The result is passed in, so these cases
 * check formatting alone, not the calculation.
 */
#include "console_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace gcd {
namespace {

std::string result_line(std::int32_t first, std::int32_t second, std::uint32_t result) {
  std::array<char, kMaxResultLine> out{};
  char* const end = format_result_line(out.data(), first, second, result);
  // The returned end pointer sets the length; no terminating zero is needed.
  return {out.data(), end};
}

TEST(ConsoleText, ResultLines) {
  struct Case {
    std::int32_t first;
    std::int32_t second;
    std::uint32_t result;
    std::string line;
  };
  // A result of 1 adds the note, even for (0,1). 2147483648 is one more than int32 can hold, so
  // the result is unsigned.
  const Case cases[] = {
      {12, 18, 6, "GCD(12,18) = 6\n\n"},
      {-12, 18, 6, "GCD(-12,18) = 6\n\n"},
      {7, 9, 1, "GCD(7,9) = 1     (relatively prime)\n\n"},
      {0, 1, 1, "GCD(0,1) = 1     (relatively prime)\n\n"},
      {5, 0, 5, "GCD(5,0) = 5\n\n"},
      {-2147483648, -2147483648, 2147483648U, "GCD(-2147483648,-2147483648) = 2147483648\n\n"},
      {-2147483648, 2147483647, 1, "GCD(-2147483648,2147483647) = 1     (relatively prime)\n\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(result_line(c.first, c.second, c.result), c.line);
}

TEST(ConsoleText, PromptIsOneLine) {
  EXPECT_EQ(kPromptLine, "Input two integers or zeros to terminate (separated by a comma)\n");
}

}  // namespace
}  // namespace gcd
