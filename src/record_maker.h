// RecordMaker, the report of gcd's reading that gathers the reader's calls
// into whole records and hands each to `Out` as it completes. out.pass(PassRead)
// comes after each pass and out.waiting(WaitRead) before each read of the input.
// out.ended(RunEnd, offset) comes once, where the reader stopped.
//
// Rule: Out is held by value, so it is a small handle. A RecordMaker counts the
// bytes the input hands over, so it must see every read from the first.
#ifndef GCD_RECORD_MAKER_H_
#define GCD_RECORD_MAKER_H_

#include <cstddef>
#include <cstdint>

#include "reading_report.h"

namespace gcd {

template <class Out>
class RecordMaker {
 public:
  explicit RecordMaker(Out out) noexcept : out_(out) {}

  void refilled(std::size_t bytes) noexcept { read_ += bytes; }
  void waits() noexcept { out_.waiting(WaitRead{stage_, from_, read_, pass_.first_value}); }
  void pass_begins(std::size_t left) noexcept {
    pass_ = PassRead{};
    pass_.begin = at(left);
  }
  void integer_begins(std::size_t left) noexcept {
    IntegerRead& integer = current();
    integer.from = integer.to = from_ = at(left);
    stage_ = pass_.comma ? Stage::kSecondSign : Stage::kFirstSign;
  }
  void digits_begin() noexcept {
    stage_ = pass_.comma ? Stage::kSecondDigits : Stage::kFirstDigits;
  }
  // NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the reader's order throughout
  void integer_read(Conversion conversion, std::size_t left, std::int32_t value) noexcept {
    IntegerRead& integer = current();
    integer.conversion = conversion;
    integer.to = at(left);
    if (!pass_.comma && conversion != Conversion::kNone) pass_.first_value = value;
    stage_ = pass_.comma ? Stage::kAfterSecond : Stage::kAfterFirst;
  }
  void comma(std::size_t left) noexcept {
    pass_.comma = true;
    pass_.comma_at = at(left);
    from_ = pass_.comma_at + 1;
    stage_ = Stage::kAfterComma;
  }
  void discarded(int byte, bool space, std::size_t left) noexcept {
    pass_.discarded = byte;
    pass_.discarded_space = space;
    pass_.end = from_ = at(left);
    stage_ = Stage::kBetweenPairs;
  }
  void passed(std::int32_t first, std::int32_t second) noexcept {
    pass_.first_value = first;
    pass_.second_value = second;
    out_.pass(pass_);
  }
  void ended(RunEnd end, std::size_t left) noexcept { out_.ended(end, at(left)); }

 private:
  std::uint64_t at(std::size_t left) const noexcept { return read_ - left; }
  IntegerRead& current() noexcept { return pass_.comma ? pass_.second : pass_.first; }

  Out out_;
  std::uint64_t read_ = 0;
  Stage stage_ = Stage::kBetweenPairs;
  std::uint64_t from_ = 0;
  PassRead pass_;
};

}  // namespace gcd

#endif  // GCD_RECORD_MAKER_H_
