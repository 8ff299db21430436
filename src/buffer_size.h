// Whether this build shrinks the input and output buffers.
//
// Rule: only the fuzz build sets GCD_SMALL_BUFFERS. Its buffers are as small as
// the code allows, so that short fuzz inputs cross their edges many times; the
// program and every test build keep their full size.
#ifndef GCD_BUFFER_SIZE_H_
#define GCD_BUFFER_SIZE_H_

namespace gcd {

#ifdef GCD_SMALL_BUFFERS
inline constexpr bool kSmallBuffers = true;
#else
inline constexpr bool kSmallBuffers = false;
#endif

}  // namespace gcd

#endif  // GCD_BUFFER_SIZE_H_
