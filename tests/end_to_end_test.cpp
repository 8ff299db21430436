// Runs the built gcd binary through real pipes and files, on every platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <string_view>

#include "child_process.h"

namespace gcd::test {
namespace {

using namespace std::string_literals;

// The answer's line end is followed by an empty line: "GCD(12,18) = 6" becomes "GCD(12,18) =
// 6\n\n", and the next prompt starts right after it.
std::string result(std::string_view line) { return std::string(line) + "\n\n"; }
std::string coprime(std::string_view line) {
  return std::string(line) + "     (relatively prime)\n\n";
}

// The input is sent as it stands; the output has bare "\n" and goes through console_text before it
// is compared.
struct Case {
  std::string input;
  std::string output;
  int status;
};

// An integer that a pass does not convert keeps its earlier value, and one byte is dropped after
// each pass. So "30 40" after "12,18" gives GCD(30,18) = 6, the blank is dropped, and 40 gives
// GCD(40,18) = 2. Likewise "5,0" and then "0" leave both integers zero, which ends the program,
// but with status 2 because the second pass converted only one.
TEST(EndToEnd, StandardInputToStandardOutput) {
  const std::string g12_18 = result("GCD(12,18) = 6");
  // Status 2: some pass converted fewer than both integers.
  const Case cases[] = {
      {"12,18\n7,9\n0,0\n", kPrompt + g12_18 + kPrompt + coprime("GCD(7,9) = 1") + kPrompt, 0},
      {"1,1\n5,5\n0,0\n",
       kPrompt + coprime("GCD(1,1) = 1") + kPrompt + result("GCD(5,5) = 5") + kPrompt, 0},
      {"-12,18\n0,0\n", kPrompt + result("GCD(-12,18) = 6") + kPrompt, 0},
      {"+12,018\n0,0\n", kPrompt + g12_18 + kPrompt, 0},
      {"12, 18\n0,0\n", kPrompt + g12_18 + kPrompt, 0},
      {"12,\n18\n0,0\n", kPrompt + g12_18 + kPrompt, 0},
      {"\n\n12,18\n0,0\n", kPrompt + g12_18 + kPrompt, 0},
      {"12,18x\n0,0\n", kPrompt + g12_18 + kPrompt, 0},
      {"12,18\r\n0,0\r\n", kPrompt + g12_18 + kPrompt, 0},
      {"12,18 7,9\n0,0\n", kPrompt + g12_18 + kPrompt + coprime("GCD(7,9) = 1") + kPrompt, 0},
      {"12,18-7,9\n0,0\n", kPrompt + g12_18 + kPrompt + coprime("GCD(7,9) = 1") + kPrompt, 0},
      {"0,0\n", kPrompt, 0},
      {"-0,+0\n", kPrompt, 0},
      {"00,0\n", kPrompt, 0},
      {"0,0", kPrompt, 0},
      {"0,0 12,18\n", kPrompt, 0},
      {"12,18\n30 40\n0,0\n",
       kPrompt + g12_18 + kPrompt + result("GCD(30,18) = 6") + kPrompt + result("GCD(40,18) = 2") +
           kPrompt,
       2},
      {"12,18\n,5\n0,0\n",
       kPrompt + g12_18 + kPrompt + g12_18 + kPrompt + coprime("GCD(5,18) = 1") + kPrompt, 2},
      {"12,18\nabc\n0,0\n",
       kPrompt + g12_18 + kPrompt + g12_18 + kPrompt + g12_18 + kPrompt + g12_18 + kPrompt, 2},
      {"5,0\n0\n", kPrompt + result("GCD(5,0) = 5") + kPrompt, 2},
      {"0,-7\n0,0\n", kPrompt + result("GCD(0,-7) = 7") + kPrompt, 0},
      // Both integers start at zero.
      {"12 18\n", kPrompt + result("GCD(12,0) = 12") + kPrompt + result("GCD(18,0) = 18") + kPrompt,
       2},
      {"a,b\n", kPrompt, 2},
      // The end of the input ends the program like a pair of zeros.
      {"", kPrompt, 0},
      {"  \n\t\n", kPrompt, 0},
      {"12,18", kPrompt + g12_18 + kPrompt, 0},
      {"12,18\n-", kPrompt + g12_18 + kPrompt + g12_18 + kPrompt, 2},
      {"12,", kPrompt + result("GCD(12,0) = 12") + kPrompt, 2},
      // The most negative value and numbers out of range.
      {"-2147483648,6\n-2147483648,0\n-2147483648,-2147483648\n0,0\n",
       kPrompt + result("GCD(-2147483648,6) = 2") + kPrompt +
           result("GCD(-2147483648,0) = 2147483648") + kPrompt +
           result("GCD(-2147483648,-2147483648) = 2147483648") + kPrompt,
       0},
      // Status 2 for a number clamped into range, with the output unchanged;
      // the ends of the range and leading zeros are no such number.
      {"99999999999,-99999999999\n0,0\n",
       kPrompt + coprime("GCD(2147483647,-2147483648) = 1") + kPrompt, 2},
      {"123456789012345678901234567890123456789,6\n0,0\n",
       kPrompt + coprime("GCD(2147483647,6) = 1") + kPrompt, 2},
      {"12,18\n6,-2147483649\n0,0\n",
       kPrompt + g12_18 + kPrompt + result("GCD(6,-2147483648) = 2") + kPrompt, 2},
      {"2147483647,-2147483648\n0,0\n",
       kPrompt + coprime("GCD(2147483647,-2147483648) = 1") + kPrompt, 0},
      {"000000000012,18\n0,0\n", kPrompt + g12_18 + kPrompt, 0},
      {"000000000000000000012,18\n0,0\n", kPrompt + g12_18 + kPrompt, 0},
      {"12,18\0"s + "0,0\n", kPrompt + g12_18 + kPrompt, 0},
  };
  for (const Case& c : cases) {
    // Each case needs its own process, since integers carried over from an earlier case would
    // change the answers of partial passes.
    ChildProcess gcd;
    gcd.finish(c.input);
    EXPECT_EQ(gcd.stdout_text, console_text(c.output)) << "input: " << c.input;
    EXPECT_EQ(gcd.status, c.status) << "input: " << c.input;
    EXPECT_EQ(gcd.stderr_text, "") << "input: " << c.input;
  }
}

// A batch from a file into a file, its output several times the size of the
// program's output buffer.
TEST(EndToEnd, LongBatchFromFileToFile) {
  const auto folder = std::filesystem::temp_directory_path();
  const auto pairs = folder / "gcd-end-to-end-pairs.txt";
  const auto answers = folder / "gcd-end-to-end-answers.txt";
  std::string input;
  // The first prompt comes before any input and each answer brings another, so 5000 pairs give
  // 5001 prompts.
  std::string expected = kPrompt;
  for (int i = 1; i <= 5000; ++i) {
    // Runs from 0 down to -576 in steps of 6; i = 97 gives the pair 97,0 and the answer 97. The
    // first integer is never 0, so no pair ends the batch early and the end of the file does.
    const int second = -(i % 97) * 6;
    input += std::to_string(i) + "," + std::to_string(second) + "\n";
    const int g = std::gcd(i, second);
    const std::string line =
        "GCD(" + std::to_string(i) + "," + std::to_string(second) + ") = " + std::to_string(g);
    expected += (g == 1 ? coprime(line) : result(line)) + kPrompt;
  }
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the child opens it. Binary mode keeps each "\n" a single byte on Windows too.
  std::ofstream(pairs, std::ios::binary) << input;
  {
    ChildProcess gcd({.input_file = pairs.string(), .output_file = answers.string()});
    gcd.finish();
    EXPECT_EQ(gcd.status, 0);
  }
  std::ifstream in(answers, std::ios::binary);
  const std::string output{std::istreambuf_iterator<char>(in), {}};
  // Windows refuses to remove a file that is still open here.
  in.close();
  const std::string want = console_text(expected);
  // With both ends given, the search stops at the end of the shorter text, so output cut off after
  // 100 correct bytes reports byte 100.
  const auto difference = std::mismatch(output.begin(), output.end(), want.begin(), want.end());
  EXPECT_TRUE(output == want) << "first difference at byte " << difference.first - output.begin()
                              << " of " << want.size();
  std::filesystem::remove(pairs);
  std::filesystem::remove(answers);
}

TEST(EndToEnd, ArgumentsAreIgnored) {
  // The "7,9" would show up as an extra answer if arguments were taken as input.
  ChildProcess gcd({.args = {"--help", "-v", "7,9"}});
  gcd.finish("12,18\n0,0\n");
  EXPECT_EQ(gcd.stdout_text, console_text(kPrompt + result("GCD(12,18) = 6") + kPrompt));
  EXPECT_EQ(gcd.status, 0);
}

// Each answer has to arrive before the next pair is written, so an answer held in a buffer until
// the input ends fails here, though it would pass where all input is sent at once.
TEST(EndToEnd, DrivenThroughPipesOnePairAtATime) {
  ChildProcess gcd;
  std::string seen;
  ASSERT_TRUE(gcd.read_until(seen, console_text(kPrompt))) << seen;
  std::string expected = kPrompt;
  const std::pair<std::string, std::string> exchanges[] = {
      {"12,18\n", result("GCD(12,18) = 6")},
      {"7,9\n", coprime("GCD(7,9) = 1")},
      {"12,", ""},  // no answer yet: the reader waits for the second integer
      {"\n18\n", result("GCD(12,18) = 6")},
  };
  for (const auto& [pair, answer] : exchanges) {
    gcd.write_input(pair);
    if (answer.empty()) continue;
    // What is read gathers in seen from the start of the run, so expected has to grow with it
    // rather than hold the latest answer alone.
    expected += answer + kPrompt;
    ASSERT_TRUE(gcd.read_until(seen, console_text(expected))) << seen;
    EXPECT_EQ(seen, console_text(expected));
  }
  gcd.write_input("0,0\n");
  gcd.finish();
  // The pair of zeros brings neither an answer nor another prompt, so expected is the same as
  // after the last exchange.
  EXPECT_EQ(seen + gcd.stdout_text, console_text(expected));
  EXPECT_EQ(gcd.status, 0);
}

TEST(EndToEnd, NoStandardOutputGivesStatus1AndNoMessage) {
  if (kBinaryIsWasm) GTEST_SKIP() << "Node.js opens /dev/null for a closed standard output";
  ChildProcess gcd({.output_closed = true});
  // With a working output these pairs would give status 0, so the 1 can only come from the output.
  gcd.finish("12,18\n7,9\n0,0\n");
  EXPECT_EQ(gcd.status, 1);
  EXPECT_EQ(gcd.stderr_text, "");
}

}  // namespace
}  // namespace gcd::test
