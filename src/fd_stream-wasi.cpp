// WASI's own calls rather than the C library's POSIX layer over them, so that
// the terminal test is said in WASI's terms: what the runtime reports of the
// descriptor is the whole answer.
#include <wasi/api.h>

#include <cstdint>

#include "fd_stream.h"

namespace gcd {

std::ptrdiff_t FdSource::read(std::span<char> buffer) noexcept {
  const __wasi_iovec_t piece{reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size()};
  for (;;) {
    __wasi_size_t n = 0;
    const __wasi_errno_t error = __wasi_fd_read(static_cast<__wasi_fd_t>(fd_), &piece, 1, &n);
    if (error == __WASI_ERRNO_SUCCESS) return static_cast<std::ptrdiff_t>(n);
    if (error != __WASI_ERRNO_INTR) return -1;
  }
}

bool FdSink::write(std::span<const char> bytes) noexcept {
  while (!bytes.empty()) {
    const __wasi_ciovec_t piece{reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    __wasi_size_t n = 0;
    const __wasi_errno_t error = __wasi_fd_write(static_cast<__wasi_fd_t>(fd_), &piece, 1, &n);
    if (error == __WASI_ERRNO_INTR) continue;
    if (error != __WASI_ERRNO_SUCCESS) return false;
    bytes = bytes.subspan(n);
  }
  return true;
}

bool is_terminal(int fd) noexcept {
  // A terminal is a character device that cannot seek. /dev/null is a character
  // device too, but it can seek.
  __wasi_fdstat_t status{};
  if (__wasi_fd_fdstat_get(static_cast<__wasi_fd_t>(fd), &status) != __WASI_ERRNO_SUCCESS) {
    return false;
  }
  constexpr __wasi_rights_t kSeeking = __WASI_RIGHTS_FD_SEEK | __WASI_RIGHTS_FD_TELL;
  return status.fs_filetype == __WASI_FILETYPE_CHARACTER_DEVICE &&
         (status.fs_rights_base & kSeeking) == 0;
}

}  // namespace gcd
