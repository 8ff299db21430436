/*
 * Moves bytes through POSIX descriptors, repeating a call that a signal interrupted and passing
 * other errors to the caller.
 */
#include <unistd.h>

#include <cerrno>

#include "fd_stream.h"

namespace gcd {

std::ptrdiff_t FdSource::read(std::span<char> buffer) noexcept {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n >= 0 || errno != EINTR) return n;
  }
}

bool FdSink::write(std::span<const char> bytes) noexcept {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After 4 of 10 bytes are taken, the next pass offers the remaining 6.
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

bool is_terminal(int fd) noexcept { return ::isatty(fd) == 1; }

}  // namespace gcd
