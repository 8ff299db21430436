#include "prompt_loop.h"

#include <cstdint>
#include <cstring>

#include "console_text.h"
#include "greatest_common_divisor.h"
#include "input_reader.h"
#include "output_buffer.h"

namespace gcd {
namespace {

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
constexpr std::size_t kAnswer = kMaxResultLine + kPromptLine.size();
static_assert(kAnswer <= OutputBuffer::kMaxPiece);

}  // namespace

int run_prompt_loop(Source& input, Sink& output, bool output_is_terminal) noexcept {
  OutputBuffer out(output, output_is_terminal);
  FlushBeforeRead flushing_input(input, out);
  InputReader reader(flushing_input);

  // An integer that is not converted keeps its value from the previous pass.
  std::int32_t first = 0;
  std::int32_t second = 0;
  bool misfit = false;
  out.append(kPromptLine);
  out.end_lines();
  while (!out.failed()) {
    const InputReader::Pair pair = reader.read_pair(first, second);
    if (pair == InputReader::Pair::kEnd) break;
    misfit |= pair != InputReader::Pair::kBoth;
    reader.discard_one();
    if (first == 0 && second == 0) break;
    const std::uint32_t result = greatest_common_divisor(first, second);
    // The answer and the next pass's prompt, in one piece.
    char* const end = format_result_line(out.reserve(kAnswer), first, second, result);
    std::memcpy(end, kPromptLine.data(), kPromptLine.size());
    out.commit(end + kPromptLine.size());
    out.end_lines();
  }
  const bool written = out.flush();
  if (!written || reader.failed()) return 1;
  return misfit ? 2 : 0;
}

}  // namespace gcd
