// The calculator: prompts for a pair, answers with its greatest common divisor,
// and starts again, until a pair of zeros or the end of the input.
//
// Rule: returns the exit status: 1 when writing the output or reading the input
// failed, else 2 when some pair did not fit (a pass converted fewer than both
// of its integers, or clamped one out of the int32 range), else 0. It stops at
// once when a write fails.
#ifndef GCD_PROMPT_LOOP_H_
#define GCD_PROMPT_LOOP_H_

#include "byte_stream.h"

namespace gcd {

// `output_is_terminal` makes every line reach the output as soon as it is complete.
int run_prompt_loop(Source& input, Sink& output, bool output_is_terminal) noexcept;

}  // namespace gcd

#endif  // GCD_PROMPT_LOOP_H_
