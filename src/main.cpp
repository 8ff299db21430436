// gcd: prompts for pairs of integers on standard output, reads them from standard
// input and answers with their greatest common divisor. Arguments are ignored.
#include "fd_stream.h"
#include "prompt_loop.h"

int main() {
  gcd::FdSource input(gcd::kStandardInput);
  gcd::FdSink output(gcd::kStandardOutput);
  return gcd::run_prompt_loop(input, output, gcd::is_terminal(gcd::kStandardOutput));
}
