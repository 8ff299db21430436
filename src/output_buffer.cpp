/*
 * Sends pending bytes in one write, or drops them after a failure.
 */
#include "output_buffer.h"

namespace gcd {

bool OutputBuffer::flush() noexcept {
  if (used_ != 0 && !failed_) failed_ = !sink_.write({buffer_.data(), used_});
  used_ = 0;
  return !failed_;
}

}  // namespace gcd
