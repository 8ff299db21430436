// What gcd can report of its own reading, pass by pass, and NoReport, the
// report that says nothing. Like Source and Sink, this is a seam, here between
// the reader and whoever explains it. The programs take NoReport, and the web
// page's build and the tests take a RecordMaker (record_maker.h).
//
// Rule: every offset counts bytes from the start of the input stream. A
// report is a template argument, so NoReport's empty calls compile away and
// the programs carry none of this.
#ifndef GCD_READING_REPORT_H_
#define GCD_READING_REPORT_H_

#include <cstddef>
#include <cstdint>

namespace gcd {

// What the reader made of one integer. The page copies this enum, Stage and
// RunEnd in their order (web/reading/notes.js); web/tests/report_codes.test.mjs
// holds the two to each other.
enum class Conversion : std::uint8_t { kNone, kInRange, kClamped };

// One integer of a pass and its characters [from, to). For kNone they are the
// sign it consumed, if any.
struct IntegerRead {
  Conversion conversion = Conversion::kNone;
  std::uint64_t from = 0;
  std::uint64_t to = 0;
};

// One pass of the prompt loop, which reads at most a pair and one byte more.
struct PassRead {
  std::uint64_t begin = 0;  // its first byte that is not white space
  std::uint64_t end = 0;    // just past the discarded byte
  IntegerRead first;
  bool comma = false;
  std::uint64_t comma_at = 0;
  IntegerRead second;            // read only after the comma
  int discarded = -1;            // the byte discarded after the pair, or -1 at the end of the input
  bool discarded_space = false;  // whether that byte is white space to the reader
  // The pair the pass answered or ended on, values kept from the pass before included.
  std::int32_t first_value = 0;
  std::int32_t second_value = 0;
};

// Where in a pass the reader is when it asks the input for more.
enum class Stage : std::uint8_t {
  kBetweenPairs,  // skipping white space before a pair
  kFirstSign,     // the first integer's sign taken, its digits not yet seen
  kFirstDigits,
  kAfterFirst,  // the first integer read, its comma not yet seen
  kAfterComma,  // skipping white space after the comma
  kSecondSign,
  kSecondDigits,
  kAfterSecond,  // the pair read, the byte to discard not yet there
};

// What the reader has before a read of the input that may wait. `from` is where
// its part of the pass began: the previous pass's end between pairs, else the
// integer's first character or the byte after the comma. `at` is how much it
// has read.
struct WaitRead {
  Stage stage = Stage::kBetweenPairs;
  std::uint64_t from = 0;
  std::uint64_t at = 0;
  std::int32_t first_value = 0;  // the first integer, once converted
};

enum class RunEnd : std::uint8_t { kZeros, kEndOfInput, kReadFailed, kWriteFailed };

// The calls the reader and the prompt loop make, each doing nothing. A
// `left` is how many bytes of the reader's buffer lie from the place meant
// to the buffer's end.
struct NoReport {
  void refilled(std::size_t /*bytes*/) noexcept {}
  void waits() noexcept {}
  void pass_begins(std::size_t /*left*/) noexcept {}
  void integer_begins(std::size_t /*left*/) noexcept {}
  void digits_begin() noexcept {}
  void integer_read(Conversion /*conversion*/, std::size_t /*left*/,
                    std::int32_t /*value*/) noexcept {}
  void comma(std::size_t /*left*/) noexcept {}
  void discarded(int /*byte*/, bool /*space*/, std::size_t /*left*/) noexcept {}
  void passed(std::int32_t /*first*/, std::int32_t /*second*/) noexcept {}
  void ended(RunEnd /*end*/, std::size_t /*left*/) noexcept {}
};

}  // namespace gcd

#endif  // GCD_READING_REPORT_H_
