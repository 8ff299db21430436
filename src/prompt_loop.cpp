// The programs' prompt loop, which reports nothing of its reading.
#include "prompt_loop.h"

namespace gcd {

int run_prompt_loop(Source& input, Sink& output, bool output_is_terminal) noexcept {
  return run_reported_prompt_loop(input, output, output_is_terminal, NoReport{});
}

}  // namespace gcd
