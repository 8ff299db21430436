// The calculator: prompts for a pair, answers with its greatest common divisor,
// and starts again, until a pair of zeros or the end of the input.
//
// Rule: returns the exit status, which is 1 when writing the output or reading
// the input failed, else 2 when some pair did not fit, else 0. A pair did not
// fit when its pass converted fewer than both of its integers or clamped one
// out of the int32 range. The loop stops at once when a write fails.
// run_reported_prompt_loop() is the same loop telling `report` what it reads
// (reading_report.h), and run_prompt_loop() tells nothing.
#ifndef GCD_PROMPT_LOOP_H_
#define GCD_PROMPT_LOOP_H_

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "build_choices.h"
#include "byte_stream.h"
#include "console_text.h"
#include "greatest_common_divisor.h"
#include "input_reader.h"
#include "output_buffer.h"
#include "reading_report.h"

namespace gcd {

// `output_is_terminal` makes every line reach the output as soon as it is complete.
int run_prompt_loop(Source& input, Sink& output, bool output_is_terminal) noexcept;

namespace prompt_loop {

// Flushes the output before every read of the input, that is whenever the reader
// may have to wait: a program driving the calculator through pipes then sees each
// answer before it must write the next pair. A failed flush ends the input, so
// nothing more is read or written.
class FlushBeforeRead final : public Source {
 public:
  FlushBeforeRead(Source& input, OutputBuffer& output) noexcept : input_(input), output_(output) {}

  std::ptrdiff_t read(std::span<char> buffer) noexcept override {
    return output_.flush() ? input_.read(buffer) : 0;
  }

 private:
  Source& input_;
  OutputBuffer& output_;
};

// An answer: the result line, the empty line and the next prompt.
inline constexpr std::size_t kAnswer = kMaxResultLine + kPromptLine.size();
static_assert(kAnswer + kCopySlack <= OutputBuffer::kMaxPiece);

// Writes the answer to `first`,`second` and the next pass's prompt, in one piece.
inline void answer(OutputBuffer& out, std::int32_t first, std::int32_t second,
                   std::uint32_t result) noexcept {
  char* const end = format_result_line(out.reserve(kAnswer), first, second, result);
  std::memcpy(end, kPromptLine.data(), kPromptLine.size());
  out.commit(end + kPromptLine.size());
  out.end_lines();
}

// The most pairs a batch takes: enough that its lanes are rarely idle.
inline constexpr std::size_t kBatch = 256;

// An integer of a batch as the reader's buffer holds it, with room to copy it whole.
static_assert(kCopySlack <= digit_words::kWordRoom);
struct Typed {
  const char* text;
  std::uint8_t size;
  bool printed;  // whether the text is the form the answer prints
};

// Pairs read together whole from the reader's buffer, and their divisors.
struct Batch {
  std::array<std::int32_t, kBatch> firsts;
  std::array<std::int32_t, kBatch> seconds;
  std::array<std::uint32_t, kBatch> divisors;
  std::array<Typed, kBatch> first_texts;
  std::array<Typed, kBatch> second_texts;
};

// An integer's text in the form the answer prints: as typed, or else written
// out to `digits`.
inline Typed printed(Typed typed, std::int32_t value,
                     std::array<char, kCopySlack>& digits) noexcept {
  if (typed.printed) return typed;
  const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  return {digits.data(), static_cast<std::uint8_t>(end - digits.data()), true};
}

// As answer(), for a pair whose texts stand in the reader's buffer.
inline void answer_typed(OutputBuffer& out, const Batch& batch, std::size_t index) noexcept {
  std::array<char, kCopySlack> first_digits;
  std::array<char, kCopySlack> second_digits;
  const Typed first = printed(batch.first_texts[index], batch.firsts[index], first_digits);
  const Typed second = printed(batch.second_texts[index], batch.seconds[index], second_digits);
  char* const end =
      format_result_line_copying(out.reserve(kAnswer + kCopySlack), first.text, first.size,
                                 second.text, second.size, batch.divisors[index]);
  std::memcpy(end, kPromptLine.data(), kPromptLine.size());
  out.commit(end + kPromptLine.size());
  out.end_lines();
}

// The text of one integer of a pair read whole.
inline Typed typed(const char* begin, const char* end) noexcept {
  const auto size = static_cast<std::size_t>(end - begin);
  return {begin, static_cast<std::uint8_t>(size), is_printed_form(begin, size)};
}

// Reads the whole, well-formed pairs in the reader's buffer, up to a batch of
// them, and answers them in order: passes that need no reading beyond the
// buffer, so their divisions are stepped together. Returns how many it
// answered. At 0,0 it stops, sets `zeros` and answers nothing more.
template <class Reader>
std::size_t answer_whole_pairs(Reader& reader, OutputBuffer& out, Batch& batch,
                               bool& zeros) noexcept {
  std::size_t count = 0;
  typename Reader::WholePair pair{};
  while (count < kBatch && reader.read_whole_pair_and_discard(pair)) {
    zeros = pair.first == 0 && pair.second == 0;
    if (zeros) break;
    batch.firsts[count] = pair.first;
    batch.seconds[count] = pair.second;
    batch.first_texts[count] = typed(pair.first_begin, pair.comma);
    batch.second_texts[count] = typed(pair.second_begin, pair.end);
    ++count;
  }
  greatest_common_divisors(batch.firsts.data(), batch.seconds.data(), batch.divisors.data(), count);
  for (std::size_t i = 0; i < count; ++i) answer_typed(out, batch, i);
  return count;
}

}  // namespace prompt_loop

template <class Report>
int run_reported_prompt_loop(Source& input, Sink& output, bool output_is_terminal,
                             Report report) noexcept {
  OutputBuffer out(output, output_is_terminal);
  prompt_loop::FlushBeforeRead flushing_input(input, out);
  BasicInputReader<Report> reader(flushing_input, report);
  using Pair = typename BasicInputReader<Report>::Pair;

  // An integer that is not converted keeps its value from the previous pass.
  std::int32_t first = 0;
  std::int32_t second = 0;
  bool misfit = false;
  bool zeros = false;  // only the report asks
  out.append(kPromptLine);
  out.end_lines();
  [[maybe_unused]] prompt_loop::Batch batch;
  while (!out.failed()) {
    // A report follows the passes one by one, so a reported loop takes them
    // one at a time.
    if constexpr (!kSmallCode && std::is_same_v<Report, NoReport>) {
      const std::size_t count = prompt_loop::answer_whole_pairs(reader, out, batch, zeros);
      if (zeros) break;
      if (count != 0) {
        first = batch.firsts[count - 1];
        second = batch.seconds[count - 1];
        continue;
      }
    }
    const Pair pair = reader.read_pair(first, second);
    if (pair == Pair::kEnd) break;
    misfit |= pair != Pair::kBoth;
    reader.discard_one();
    reader.report_pass(first, second);
    zeros = first == 0 && second == 0;
    if (zeros) break;
    prompt_loop::answer(out, first, second, greatest_common_divisor(first, second));
  }
  const bool written = out.flush();
  reader.report_end(!written          ? RunEnd::kWriteFailed
                    : reader.failed() ? RunEnd::kReadFailed
                    : zeros           ? RunEnd::kZeros
                                      : RunEnd::kEndOfInput);
  if (!written || reader.failed()) return 1;
  return misfit ? 2 : 0;
}

}  // namespace gcd

#endif  // GCD_PROMPT_LOOP_H_
