#include "input_reader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "memory_stream.h"

namespace gcd {
namespace {

// Marks an integer the pass did not convert; no case below reads this value.
constexpr std::int32_t kNotConverted = -2147483647;

std::string show(std::int32_t value) {
  return value == kNotConverted ? "-" : std::to_string(value);
}

std::string show_byte(int byte) {
  if (byte < 0) return "EOF";
  if (byte > ' ' && byte < 0x7f) return std::string(1, static_cast<char>(byte));
  char hex[16];
  std::snprintf(hex, sizeof hex, "<%02x>", byte);
  return hex;
}

// Runs the reader the way the calculator does and describes each pass as
// "first,second discarded-byte", with "-" for an integer not converted.
std::string trace(std::string_view input, std::size_t chunk) {
  MemorySource source(input, chunk);
  InputReader reader(source);
  std::string passes;
  for (int pass = 0; pass < 100; ++pass) {
    std::int32_t first = kNotConverted;
    std::int32_t second = kNotConverted;
    if (!reader.read_pair(first, second)) return passes + "end";
    passes += show(first) + "," + show(second) + " " + show_byte(reader.discard_one()) + " | ";
  }
  return passes + "too many passes";
}

struct Case {
  std::string_view input;
  std::string_view passes;
};

using namespace std::string_view_literals;

TEST(InputReader, PassesOverStreams) {
  const Case cases[] = {
      {"12,18\n", "12,18 <0a> | end"},
      {"", "end"},
      {" \t\n\v\f\r", "end"},
      {"\n\n  12,18\r\n", "12,18 <0d> | end"},
      {"+12,018\n", "12,18 <0a> | end"},
      {"-12,+18\n", "-12,18 <0a> | end"},
      {"-0,+0\n", "0,0 <0a> | end"},
      // White space of any kind, line ends too, may stand after the comma only.
      {"12,\n\t 18x\n", "12,18 x | end"},
      {"12 ,18\n", "12,- <20> | -,- , | 18,- <0a> | end"},
      // Several pairs on one line; the byte after each pair is dropped, whatever it is.
      {"12,18 7,9\n", "12,18 <20> | 7,9 <0a> | end"},
      {"12,18-7,9\n", "12,18 - | 7,9 <0a> | end"},
      {"30 40\n", "30,- <20> | 40,- <0a> | end"},
      {",5\n", "-,- , | 5,- <0a> | end"},
      {"abc\n", "-,- a | -,- b | -,- c | end"},
      // A sign without digits is consumed; the byte after it is not.
      {"-,5\n", "-,- , | 5,- <0a> | end"},
      {"+-5\n", "-,- - | 5,- <0a> | end"},
      {"12,-x\n", "12,- x | end"},
      // The end of the input in each place of a pair.
      {"12,18", "12,18 EOF | end"},
      {"12,", "12,- EOF | end"},
      {"12,  \n", "12,- EOF | end"},
      {"12,-", "12,- EOF | end"},
      {"12", "12,- EOF | end"},
      {"-", "-,- EOF | end"},
      {"12,18\n-", "12,18 <0a> | -,- EOF | end"},
      // Out of range: every digit is consumed and the value saturates.
      {"2147483647,-2147483648\n", "2147483647,-2147483648 <0a> | end"},
      {"2147483648,-2147483649\n", "2147483647,-2147483648 <0a> | end"},
      {"99999999999999999999999999,-4294967296\n", "2147483647,-2147483648 <0a> | end"},
      {"4294967308,4294967295\n", "2147483647,2147483647 <0a> | end"},
      {"000000000000000000012,-00\n", "12,0 <0a> | end"},
      // NUL and other stray bytes are ordinary non-matching bytes.
      {"12,18\0"
       "5,6\n"sv,
       "12,18 <00> | 5,6 <0a> | end"},
      {"1\0"
       "2"sv,
       "1,- <00> | 2,- EOF | end"},
      {"\xff\x80,1\n", "-,- <ff> | -,- <80> | -,- , | 1,- <0a> | end"},
  };
  // Small chunks put a buffer boundary at every position of every case.
  for (const std::size_t chunk :
       {std::string_view::npos, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}}) {
    for (const Case& c : cases) {
      EXPECT_EQ(trace(c.input, chunk), c.passes)
          << "input \"" << c.input << "\" in chunks of " << chunk;
    }
  }
}

TEST(InputReader, LongInputCrossesBufferRefills) {
  std::string input;
  std::string expected;
  // Enough pairs to need several refills of the reader's buffer.
  for (int i = 1; input.size() < 3 * InputReader::kBufferSize; ++i) {
    input += std::to_string(i) + ",-" + std::to_string(i * 7) + "\n";
    expected += std::to_string(i) + ",-" + std::to_string(i * 7) + " <0a> | ";
  }
  MemorySource source(input);
  InputReader reader(source);
  std::string passes;
  std::int32_t first = 0;
  std::int32_t second = 0;
  while (reader.read_pair(first, second)) {
    passes += std::to_string(first) + "," + std::to_string(second) + " " +
              show_byte(reader.discard_one()) + " | ";
  }
  EXPECT_EQ(passes, expected);
  EXPECT_FALSE(reader.failed());
}

TEST(InputReader, ErrorEndsTheInputAndIsReported) {
  MemorySource source("12,1", std::string_view::npos, MemorySource::Ending::kError);
  InputReader reader(source);
  std::int32_t first = 0;
  std::int32_t second = 0;
  ASSERT_TRUE(reader.read_pair(first, second));
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(reader.discard_one(), -1);
  EXPECT_FALSE(reader.read_pair(first, second));
  EXPECT_TRUE(reader.failed());
}

}  // namespace
}  // namespace gcd
