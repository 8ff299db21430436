// gcd: prompts for pairs of integers on standard output, reads them from standard
// input and answers with their greatest common divisor. Arguments are ignored.
#include <unistd.h>

#include "fd_stream.h"
#include "prompt_loop.h"

int main() {
  gcd::FdSource input(STDIN_FILENO);
  gcd::FdSink output(STDOUT_FILENO);
  return gcd::run_prompt_loop(input, output, isatty(STDOUT_FILENO) == 1);
}
