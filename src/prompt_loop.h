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

#include <cstdint>
#include <cstring>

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
static_assert(kAnswer <= OutputBuffer::kMaxPiece);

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
  while (!out.failed()) {
    const Pair pair = reader.read_pair(first, second);
    if (pair == Pair::kEnd) break;
    misfit |= pair != Pair::kBoth;
    reader.discard_one();
    reader.report_pass(first, second);
    zeros = first == 0 && second == 0;
    if (zeros) break;
    const std::uint32_t result = greatest_common_divisor(first, second);
    // The answer and the next pass's prompt, in one piece.
    char* const end = format_result_line(out.reserve(prompt_loop::kAnswer), first, second, result);
    std::memcpy(end, kPromptLine.data(), kPromptLine.size());
    out.commit(end + kPromptLine.size());
    out.end_lines();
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
