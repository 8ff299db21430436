// Reads the calculator's input: pairs written as "<integer>,<integer>", each
// followed by one byte that is discarded.
//
// Input is a byte stream, not lines. White space (blank, \t, \n, \v, \f, \r)
// before each integer is skipped. An integer is an optional sign and one or
// more decimal digits, clamped to the int32 range, and the comma must follow
// the first integer directly. Reading stops at the first byte that does not fit
// and leaves it unread, except that a sign without digits is consumed.
//
// Rule: read_pair() stores only the integers it converts, and the others keep
// the caller's values. Once the source has reported its end, it is not read
// again. The reader tells its Report (reading_report.h) what it reads as it
// reads it. The programs' InputReader tells NoReport, which compiles away.
#ifndef GCD_INPUT_READER_H_
#define GCD_INPUT_READER_H_

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "build_choices.h"
#include "byte_stream.h"
#include "digit_words.h"
#include "reading_report.h"

namespace gcd {

namespace reading {

constexpr bool is_space(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool is_digit(char c) noexcept { return static_cast<unsigned char>(c - '0') < 10; }

// The largest magnitude an int32 of each sign has.
constexpr std::uint64_t largest_magnitude(bool negative) noexcept {
  return std::uint64_t{INT32_MAX} + static_cast<std::uint64_t>(negative);
}

// Past every int32 magnitude, so that a number out of range is told apart from
// the ends of the range, and far from overflow while digits accumulate.
constexpr std::uint64_t kMagnitudeCap = largest_magnitude(true) + 1;

// `magnitude` with its sign; it must be at most largest_magnitude(negative).
constexpr std::int32_t with_sign(bool negative, std::uint64_t magnitude) noexcept {
  const auto bits = static_cast<std::uint32_t>(magnitude);
  return static_cast<std::int32_t>(negative ? 0U - bits : bits);
}

// The most digits the byte-at-a-time scan takes: their value cannot overflow 64 bits.
constexpr std::size_t kFastDigits = 18;

// Scans "[sign]digits" at `p` a byte at a time, as scan_integer() does.
inline const char* scan_integer_by_bytes(const char* p, std::int32_t& value) noexcept {
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  // Unsigned bytes spare a sign extension per digit.
  const auto* digit = reinterpret_cast<const unsigned char*>(p);
  std::uint64_t absolute = 0;
  for (unsigned next = *digit - 0U - '0'; next < 10; next = *++digit - 0U - '0') {
    absolute = absolute * 10 + next;
  }
  const char* const end = reinterpret_cast<const char*>(digit);
  // One unsigned comparison for both "no digits" and "too many".
  if (static_cast<std::size_t>(end - p - 1) >= kFastDigits) return nullptr;
  if (absolute > largest_magnitude(negative)) return nullptr;
  value = with_sign(negative, absolute);
  return end;
}

// Scans "[sign]digits" at `p` by words, as scan_integer() does.
inline const char* scan_integer_by_words(const char* p, std::int32_t& value) noexcept {
  const digit_words::SignedDigits scanned = digit_words::scan_digit_words(p);
  if (scanned.end == nullptr || scanned.magnitude > largest_magnitude(scanned.negative)) {
    return nullptr;
  }
  value = with_sign(scanned.negative, scanned.magnitude);
  return scanned.end;
}

// Scans "[sign]digits" at `p` for the fast path, which has kWordRoom bytes of
// the buffer on either side. Returns the end, or nullptr for what the general
// path must clamp or report: no digits, too many, or a value out of range.
inline const char* scan_integer(const char* p, std::int32_t& value) noexcept {
  return kSmallCode ? scan_integer_by_bytes(p, value) : scan_integer_by_words(p, value);
}

}  // namespace reading

template <class Report>
class BasicInputReader {
 public:
  explicit BasicInputReader(Source& source, Report report = Report{}) noexcept
      : source_(source), report_(report) {}
  BasicInputReader(const BasicInputReader&) = delete;
  BasicInputReader& operator=(const BasicInputReader&) = delete;

  // What one read_pair() found.
  enum class Pair {
    kEnd,      // the input ended with nothing but white space; nothing converted
    kBoth,     // both integers converted, each within the int32 range
    kClamped,  // both converted, but one or both were out of range and clamped
    kPartial,  // one or neither converted
  };

  // Reads one pair, storing each integer it converts.
  Pair read_pair(std::int32_t& first, std::int32_t& second) noexcept {
    return read_whole_pair(first, second) ? Pair::kBoth : read_pair_piecewise(first, second);
  }

  // Where a pair read whole stands in the buffer, and its values. The first
  // integer's text is [first_begin, comma), the second's [second_begin, end);
  // they stay in the buffer, with kWordRoom bytes after each begin, until the
  // reader next reads its source.
  struct WholePair {
    const char* first_begin;
    const char* comma;
    const char* second_begin;
    const char* end;  // just past the second integer, before the byte to discard
    std::int32_t first;
    std::int32_t second;
  };

  // Reads a pair that read_pair() would find kBoth without waiting, and the
  // byte discarded after it; or, if there is no such pair, reads nothing and
  // returns false. It reports nothing, so only a reader with NoReport has it.
  bool read_whole_pair_and_discard(
      WholePair& pair) noexcept requires std::is_same_v<Report, NoReport> {
    if (!scan_whole_pair(pos_, pair)) return false;
    pos_ = pair.end + 1;  // the discarded byte, which the scan saw in the buffer
    return true;
  }

  // Reads and discards one byte; returns it, or -1 at the end of the input.
  int discard_one() noexcept {
    if (pos_ == end_ && !refill()) {
      report_.discarded(-1, false, 0);
      return -1;
    }
    const char c = *pos_++;
    report_.discarded(static_cast<unsigned char>(c), reading::is_space(c), left(pos_));
    return static_cast<unsigned char>(c);
  }

  // Whether the source reported an error; from then on the input counts as ended.
  bool failed() const noexcept { return failed_; }

  // Tells the report the pair a pass answered or ended on, and how the run ended.
  void report_pass(std::int32_t first, std::int32_t second) noexcept {
    report_.passed(first, second);
  }
  void report_end(RunEnd end) noexcept { report_.ended(end, left(pos_)); }

  // NOLINTNEXTLINE(bugprone-dynamic-static-initializers): a constant, unseen in a template
  static constexpr std::size_t kBufferSize = kSmallBuffers ? 32 : std::size_t{64} * 1024;

 private:
  // Refills the buffer once it is used up; false at the end of the input.
  bool refill() noexcept;
  // Scans a well-formed pair that stands whole in the buffer from `p`, the byte
  // to discard after it too; false if there is none.
  bool scan_whole_pair(const char* p, WholePair& pair) const noexcept;
  // The fast path: reads a well-formed pair that stands whole in the buffer,
  // or reads nothing and returns false.
  bool read_whole_pair(std::int32_t& first, std::int32_t& second) noexcept;
  // The general path, for any input: a byte at a time, refilling as needed.
  Pair read_pair_piecewise(std::int32_t& first, std::int32_t& second) noexcept;
  void skip_space() noexcept;
  // Converts one integer, if there is one, into `value`.
  Conversion read_integer(std::int32_t& value) noexcept;
  char peek() noexcept;
  // The report's measure of a place in the buffer.
  std::size_t left(const char* p) const noexcept { return static_cast<std::size_t>(end_ - p); }

  Source& source_;
  // The byte after the data is always a NUL sentinel, which is neither white
  // space nor a digit. Every scanning loop stops there, so it needs no bounds
  // check per byte, only one check of whether it stopped at the end.
  // The data starts kWordRoom bytes in, and as much room follows the sentinel.
  std::array<char, digit_words::kWordRoom + kBufferSize + digit_words::kWordRoom> buffer_{};
  char* const data_ = buffer_.data() + digit_words::kWordRoom;
  const char* pos_ = data_;
  const char* end_ = data_;
  bool ended_ = false;
  bool failed_ = false;
  [[no_unique_address]] Report report_;
};

template <class Report>
bool BasicInputReader<Report>::refill() noexcept {
  if (ended_) return false;
  report_.waits();
  const std::ptrdiff_t n = source_.read({data_, kBufferSize});
  if (n <= 0) {
    ended_ = true;
    failed_ = n < 0;
    return false;
  }
  report_.refilled(static_cast<std::size_t>(n));
  data_[n] = '\0';
  pos_ = data_;
  end_ = pos_ + n;
  return true;
}

template <class Report>
char BasicInputReader<Report>::peek() noexcept {
  if (pos_ == end_) refill();
  return *pos_;  // the sentinel at the end of the input
}

template <class Report>
void BasicInputReader<Report>::skip_space() noexcept {
  do {
    while (reading::is_space(*pos_)) ++pos_;
  } while (pos_ == end_ && refill());
}

template <class Report>
Conversion BasicInputReader<Report>::read_integer(std::int32_t& value) noexcept {
  using namespace reading;
  report_.integer_begins(left(pos_));
  const char sign = peek();
  const bool negative = sign == '-';
  if (negative || sign == '+') ++pos_;
  if (!is_digit(peek())) {
    report_.integer_read(Conversion::kNone, left(pos_), 0);
    return Conversion::kNone;
  }
  report_.digits_begin();
  std::uint64_t absolute = 0;
  do {
    for (; is_digit(*pos_); ++pos_) {
      absolute = std::min(absolute * 10 + static_cast<std::uint64_t>(*pos_ - '0'), kMagnitudeCap);
    }
  } while (pos_ == end_ && refill());
  const std::uint64_t largest = largest_magnitude(negative);
  value = with_sign(negative, std::min(absolute, largest));
  const Conversion conversion = absolute > largest ? Conversion::kClamped : Conversion::kInRange;
  report_.integer_read(conversion, left(pos_), value);
  return conversion;
}

template <class Report>
bool BasicInputReader<Report>::scan_whole_pair(const char* p, WholePair& pair) const noexcept {
  using namespace reading;
  while (is_space(*p)) ++p;
  pair.first_begin = p;
  p = scan_integer(p, pair.first);
  if (p == nullptr || *p != ',') return false;
  pair.comma = p;
  ++p;
  while (is_space(*p)) ++p;
  pair.second_begin = p;
  p = scan_integer(p, pair.second);
  pair.end = p;
  // At the end of the buffer the second integer's digits may go on in the next read.
  return p != nullptr && p != end_;
}

template <class Report>
bool BasicInputReader<Report>::read_whole_pair(std::int32_t& first, std::int32_t& second) noexcept {
  WholePair pair{};
  if (!scan_whole_pair(pos_, pair)) return false;
  first = pair.first;
  second = pair.second;
  pos_ = pair.end;
  report_.pass_begins(left(pair.first_begin));
  report_.integer_begins(left(pair.first_begin));
  report_.digits_begin();
  report_.integer_read(Conversion::kInRange, left(pair.comma), pair.first);
  report_.comma(left(pair.comma));
  report_.integer_begins(left(pair.second_begin));
  report_.digits_begin();
  report_.integer_read(Conversion::kInRange, left(pair.end), pair.second);
  return true;
}

template <class Report>
auto BasicInputReader<Report>::read_pair_piecewise(std::int32_t& first,
                                                   std::int32_t& second) noexcept -> Pair {
  skip_space();
  if (pos_ == end_) return Pair::kEnd;
  report_.pass_begins(left(pos_));
  const Conversion first_read = read_integer(first);
  if (first_read == Conversion::kNone || peek() != ',') return Pair::kPartial;
  report_.comma(left(pos_));
  ++pos_;
  skip_space();
  const Conversion second_read = read_integer(second);
  if (second_read == Conversion::kNone) return Pair::kPartial;
  const bool clamped = first_read == Conversion::kClamped || second_read == Conversion::kClamped;
  return clamped ? Pair::kClamped : Pair::kBoth;
}

// The programs' reader, built once in input_reader.cpp.
using InputReader = BasicInputReader<NoReport>;
extern template class BasicInputReader<NoReport>;

}  // namespace gcd

#endif  // GCD_INPUT_READER_H_
