// What this build chooses: whether it shrinks the input and output buffers,
// and whether it keeps its code small rather than fast on long batches.
//
// Rule: only the fuzz build sets GCD_SMALL_BUFFERS. Its buffers are as small as
// the code allows, so that short fuzz inputs cross their edges many times; the
// program and every test build keep their full size. Only the WebAssembly build
// sets GCD_SMALL_CODE: every visitor of the web page downloads gcd.wasm, so
// there the prompt loop takes every pair on its own and the reader scans
// integers a byte at a time, where other builds step whole pairs together and
// scan integers by words.
#ifndef GCD_BUILD_CHOICES_H_
#define GCD_BUILD_CHOICES_H_

namespace gcd {

#ifdef GCD_SMALL_BUFFERS
inline constexpr bool kSmallBuffers = true;
#else
inline constexpr bool kSmallBuffers = false;
#endif

#ifdef GCD_SMALL_CODE
inline constexpr bool kSmallCode = true;
#else
inline constexpr bool kSmallCode = false;
#endif

}  // namespace gcd

#endif  // GCD_BUILD_CHOICES_H_
