// The C runtime's descriptors, left in their default text mode. Text mode makes
// CR LF a line end, Ctrl-Z the end of the input and "\n" a CR LF on output, as
// Windows users expect of a console program.
#define NOMINMAX  // keep std::min usable under MSVC
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstddef>

#include "fd_stream.h"

namespace gcd {
namespace {

// The runtime counts bytes in an unsigned int.
unsigned clamp_count(std::size_t size) noexcept {
  return static_cast<unsigned>(std::min<std::size_t>(size, INT_MAX));
}

}  // namespace

std::ptrdiff_t FdSource::read(std::span<char> buffer) noexcept {
  return ::_read(fd_, buffer.data(), clamp_count(buffer.size()));
}

bool FdSink::write(std::span<const char> bytes) noexcept {
  while (!bytes.empty()) {
    const int n = ::_write(fd_, bytes.data(), clamp_count(bytes.size()));
    if (n <= 0) return false;
    bytes = bytes.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

bool is_terminal(int fd) noexcept {
  // _isatty() holds for every character device, NUL included; only a console
  // has a console mode.
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace gcd
