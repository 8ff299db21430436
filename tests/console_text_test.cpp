/*
 * Pins the exact bytes of the calculator's console output: the result line, the test for a text
 * already in printed form, and the prompt. Literal lines fix what the value-based formatter
 * writes, and that formatter then serves as the reference for the one that copies typed texts. No
 * divisor is computed here; each case supplies its own.
 */
#include "console_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace gcd {
namespace {

// Builds the string from the buffer's start and the returned end pointer, so the text needs no
// terminating null.
std::string result_line(std::int32_t first, std::int32_t second, std::uint32_t result) {
  std::array<char, kMaxResultLine> out{};
  char* const end = format_result_line(out.data(), first, second, result);
  return {out.data(), end};
}

TEST(ConsoleText, ResultLines) {
  struct Case {
    std::int32_t first;
    std::int32_t second;
    std::uint32_t result;
    std::string line;
  };
  // A result of 1 adds the note, even for 0,1. The divisor of -2147483648 with itself is
  // 2147483648, one more than int32 holds, hence the unsigned result.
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

// The line made from the integers' texts as typed, where they are the printed
// form, is the line made from their values, whatever the lengths.
TEST(ConsoleText, ResultLinesFromTypedTexts) {
  struct Case {
    std::string first;
    std::string second;
    std::uint32_t result;
  };
  const Case cases[] = {
      {"12", "18", 6},
      {"-12", "0", 12},
      {"7", "-9", 1},
      {"0", "1", 1},
      {"96", "-60", 12},
      {"600", "-1000", 200},
      {"-2147483648", "-2147483648", 2147483648U},
      {"2147483647", "-2147483648", 1},
      {"123456789", "1234567890", 9},
  };
  for (const Case& c : cases) {
    // Each text stands in a buffer with room to be copied whole, and junk after it.
    std::string first = c.first + std::string(kCopySlack, '#');
    std::string second = c.second + std::string(kCopySlack, '#');
    // Leaves the same slack past the longest line that answer_typed() reserves for this formatter.
    std::array<char, kMaxResultLine + kCopySlack> out{};
    char* const end = format_result_line_copying(out.data(), first.data(), c.first.size(),
                                                 second.data(), c.second.size(), c.result);
    EXPECT_EQ(std::string(out.data(), end),
              result_line(std::stoi(c.first), std::stoi(c.second), c.result))
        << c.first << "," << c.second;
  }
}

// A text passes only if printing its value gives it back: "07" has the value 7, which prints as
// "7", so it fails.
TEST(ConsoleText, PrintedFormIsTheValuesOwn) {
  const std::pair<std::string, bool> cases[] = {
      {"0", true},           {"7", true},    {"-7", true},  {"120", true},
      {"-2147483648", true}, {"+7", false},  {"07", false}, {"00", false},
      {"-0", false},         {"-07", false}, {"+0", false},
  };
  for (const auto& [text, printed] : cases) {
    const std::string buffer = text + ',';  // the byte after, which it may look at
    EXPECT_EQ(is_printed_form(buffer.data(), text.size()), printed) << text;
  }
}

// The end-to-end tests keep their own copy of this text in kPrompt, so a new wording must change
// both.
TEST(ConsoleText, PromptIsOneLine) {
  EXPECT_EQ(kPromptLine, "Input two integers or zeros to terminate (separated by a comma)\n");
}

}  // namespace
}  // namespace gcd
