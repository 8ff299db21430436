#include "input_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "memory_stream.h"
#include "show_byte.h"

namespace gcd {
namespace {

using test::show_byte;

// Marks an integer the pass did not convert; no case below reads this value.
constexpr std::int32_t kNotConverted = -2147483647;

std::string show(std::int32_t value) {
  return value == kNotConverted ? "-" : std::to_string(value);
}

// `decimal` + 12, in decimal.
std::string plus_12(std::string decimal) {
  int carry = 12;
  for (auto digit = decimal.rbegin(); digit != decimal.rend() && carry != 0; ++digit) {
    const int sum = *digit - '0' + carry;
    *digit = static_cast<char>('0' + sum % 10);
    carry = sum / 10;
  }
  return decimal;
}

// Runs the reader the way the calculator does and describes each pass as
// "first,second discarded-byte", with "-" for an integer not converted and "!"
// after a pair that was clamped into range.
std::string trace(std::string_view input, std::size_t chunk, int max_passes = 100) {
  MemorySource source(input, chunk);
  InputReader reader(source);
  std::string passes;
  for (int pass = 0; pass < max_passes; ++pass) {
    std::int32_t first = kNotConverted;
    std::int32_t second = kNotConverted;
    const InputReader::Pair pair = reader.read_pair(first, second);
    if (pair == InputReader::Pair::kEnd) return passes + "end";
    const bool both = first != kNotConverted && second != kNotConverted;
    const bool clamped = pair == InputReader::Pair::kClamped;
    if ((pair == InputReader::Pair::kBoth || clamped) != both) return passes + "wrong kind of pass";
    passes += show(first) + "," + show(second) + (clamped ? "!" : "") + " " +
              show_byte(reader.discard_one()) + " | ";
  }
  return passes + "too many passes";
}

// Chunk sizes that put a read boundary at every position of a short input; the
// whole input at once takes the fast path for every pair after the first.
constexpr std::size_t kChunks[] = {std::string_view::npos, 1, 2, 3, 5};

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
      // Out of range: every digit is consumed, the value is clamped and the pass
      // says so; the ends of the range and leading zeros are no such case.
      {"2147483647,-2147483648\n", "2147483647,-2147483648 <0a> | end"},
      {"2147483648,-2147483649\n", "2147483647,-2147483648! <0a> | end"},
      {"2147483648,5\n", "2147483647,5! <0a> | end"},
      {"5,-2147483649\n", "5,-2147483648! <0a> | end"},
      {"99999999999999999999999999,-4294967296\n", "2147483647,-2147483648! <0a> | end"},
      {"4294967308,4294967295\n", "2147483647,2147483647! <0a> | end"},
      {"000000000000000000012,-00\n", "12,0 <0a> | end"},
      {"-0000000000000000002147483648,+0000000000000000002147483647\n",
       "-2147483648,2147483647 <0a> | end"},
      // A clamped integer in a pair left incomplete: the pass is partial.
      {"2147483648 ,5\n", "2147483647,- <20> | -,- , | 5,- <0a> | end"},
      // NUL and other stray bytes are ordinary non-matching bytes.
      {"12,18\0"
       "5,6\n"sv,
       "12,18 <00> | 5,6 <0a> | end"},
      {"1\0"
       "2"sv,
       "1,- <00> | 2,- EOF | end"},
      {"\xff\x80,1\n", "-,- <ff> | -,- <80> | -,- , | 1,- <0a> | end"},
      // Every kind of white space, after an earlier pair, before both integers.
      {"1,1\n \t\n\v\f\r2, \t\n\v\f\r3\n", "1,1 <0a> | 2,3 <0a> | end"},
  };
  for (const std::size_t chunk : kChunks) {
    for (const Case& c : cases) {
      EXPECT_EQ(trace(c.input, chunk), c.passes)
          << "input \"" << c.input << "\" in chunks of " << chunk;
    }
  }
}

// The bytes just outside white space (\t..\r and blank) and just outside the
// digits, and the high bytes, are ordinary non-matching bytes in every place of
// a pair, after an earlier pair (a whole pair in the buffer) as well as a byte
// at a time.
TEST(InputReader, BytesAtTheEdgesOfTheClassesMatchNothing) {
  for (const char edge : {'\x08', '\x0e', '\x1f', '!', '/', ':', '\x7f', '\x80', '\xff'}) {
    const std::string e(1, edge);
    const std::string b = show_byte(static_cast<unsigned char>(edge));
    const std::string input = "1,1\n" + e + "2,3\n4" + e + ",5\n6," + e + "7\n8,9" + e + "1\n";
    const std::string passes = "1,1 <0a> | -,- " + b + " | 2,3 <0a> | 4,- " + b +
                               " | -,- , | 5,- <0a> | 6,- " + b + " | 7,- <0a> | 8,9 " + b +
                               " | 1,- <0a> | end";
    for (const std::size_t chunk : kChunks) {
      EXPECT_EQ(trace(input, chunk), passes) << "byte " << b << " in chunks of " << chunk;
    }
  }
}

// A number out of range is clamped, and said to be, whatever its length, in particular where
// 32-bit or 64-bit arithmetic would wrap around to a small number.
TEST(InputReader, OutOfRangeIsClampedAtEveryLength) {
  for (std::size_t digits = 10; digits <= 40; ++digits) {
    // 2^32 (10 digits) or 2^64 (20 digits) times a power of ten, plus 12:
    // 12 modulo 2^32 or 2^64.
    const std::string power = digits < 20 ? "4294967296" : "18446744073709551616";
    const std::string number = plus_12(power + std::string(digits - power.size(), '0'));
    const std::string input = "1,1\n" + number + ",-" + number + "\n-" + number + "," + number;
    const std::string passes =
        "1,1 <0a> | 2147483647,-2147483648! <0a> | "
        "-2147483648,2147483647! EOF | end";
    for (const std::size_t chunk : kChunks) {
      EXPECT_EQ(trace(input, chunk), passes) << number << " in chunks of " << chunk;
    }
  }
}

// The value of a decimal `digits`, with its sign, clamped to the int32 range,
// and whether it was clamped: a digit at a time, as a person reads it.
std::pair<std::int64_t, bool> clamped_value(bool negative, const std::string& digits) {
  std::int64_t value = 0;
  for (const char digit : digits)
    value = std::min<std::int64_t>(value * 10 + (digit - '0'), 1LL << 40);
  if (negative) value = -value;
  const std::int64_t clamped = std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX);
  return {clamped, clamped != value};
}

// Integers of every length, signed or not, near the ends of the range and
// with leading zeros, read as the first and the second of a pair, and as the
// second after a short first: the same by the fast path, which scans a whole
// pair in the buffer, as a byte at a time.
TEST(InputReader, IntegersOfEveryLength) {
  for (std::size_t length = 1; length <= 24; ++length) {
    // All nines, a one and zeros, zeros and a one, and a mix.
    std::string digits[4] = {std::string(length, '9'), std::string(length, '0'),
                             std::string(length, '0'), std::string(length, '0')};
    digits[1].front() = '1';
    digits[2].back() = '1';
    for (std::size_t i = 0; i < length; ++i)
      digits[3][i] = static_cast<char>('0' + (i * 7 + 3) % 10);
    for (const std::string& digit_string : digits) {
      for (const std::string_view sign : {"", "+", "-"}) {
        const auto [value, clamped] = clamped_value(sign == "-", digit_string);
        const std::string number = std::string(sign).append(digit_string);
        const std::string shown = std::to_string(value);
        // Blanks before the pair move it against the buffer's start.
        for (const std::string_view blanks : {"", " ", "   "}) {
          const std::string input =
              "1,1\n" + std::string(blanks) + number + "," + number + "\n7," + number + "\n";
          const std::string mark = clamped ? "!" : "";
          const std::string passes = "1,1 <0a> | " + shown + "," + shown + mark + " <0a> | 7," +
                                     shown + mark + " <0a> | end";
          for (const std::size_t chunk : kChunks) {
            EXPECT_EQ(trace(input, chunk), passes) << number << " in chunks of " << chunk;
          }
        }
      }
    }
  }
}

// A read that fills the whole buffer puts the sentinel on its last slot; pairs
// that straddle that boundary, or end right on it, read as any other.
TEST(InputReader, PairsAroundAFullBufferBoundary) {
  for (std::size_t shift = 0; shift <= 16; ++shift) {
    std::string input;
    std::string passes;
    while (input.size() + 4 + 16 < InputReader::kBufferSize) {
      input += "1,1\n";
      passes += "1,1 <0a> | ";
    }
    input.resize(InputReader::kBufferSize - shift, ' ');
    input += "-12345,678901\n7,9\n";
    passes += "-12345,678901 <0a> | 7,9 <0a> | end";
    const auto pass_count = static_cast<int>(input.size());
    EXPECT_EQ(trace(input, std::string_view::npos, pass_count), passes) << "shift " << shift;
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
  while (reader.read_pair(first, second) != InputReader::Pair::kEnd) {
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
  ASSERT_EQ(reader.read_pair(first, second), InputReader::Pair::kBoth);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(reader.discard_one(), -1);
  EXPECT_EQ(reader.read_pair(first, second), InputReader::Pair::kEnd);
  EXPECT_TRUE(reader.failed());
}

}  // namespace
}  // namespace gcd
