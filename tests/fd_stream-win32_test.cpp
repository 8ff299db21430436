// FdSource and FdSink on Windows text-mode descriptors: the C runtime's
// translation is what the program relies on.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <io.h>

#include <string>

#include "fd_stream.h"

namespace gcd {
namespace {

// Owns both descriptors; -1 marks an end that is not open, which the destructor skips.
struct Pipe {
  int read_end = -1;
  int write_end = -1;
  Pipe() {
    int fds[2];
    // Both ends start in text mode. The 65536 bytes asked for far exceed what a test writes, so
    // one thread can write everything before it reads.
    EXPECT_EQ(::_pipe(fds, 1 << 16, _O_TEXT), 0);
    read_end = fds[0];
    write_end = fds[1];
  }
  ~Pipe() {
    if (read_end >= 0) ::_close(read_end);
    if (write_end >= 0) ::_close(write_end);
  }
  // A reader meets the end only once this end is closed; the -1 keeps the destructor from closing
  // it twice.
  void close_write_end() {
    ::_close(write_end);
    write_end = -1;
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
};

// Call it only after close_write_end(), or the last read waits for more data.
std::string read_all(Source& source) {
  std::string text;
  char buffer[64];
  std::ptrdiff_t n = 0;
  while ((n = source.read(buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  EXPECT_EQ(n, 0);
  EXPECT_EQ(source.read(buffer), 0) << "the end is reported again";
  return text;
}

TEST(FdStreamWin32, LineEndsAreWrittenAsCrLf) {
  Pipe pipe;
  FdSink sink(pipe.write_end);
  EXPECT_TRUE(sink.write(std::string_view("GCD(12,18) = 6\n\n")));
  pipe.close_write_end();
  ::_setmode(pipe.read_end, _O_BINARY);
  // The read end is binary by now, so the CRs added by the sink stay visible instead of being
  // translated away.
  FdSource source(pipe.read_end);
  EXPECT_EQ(read_all(source), "GCD(12,18) = 6\r\n\r\n");
}

TEST(FdStreamWin32, CrLfReadsAsALineEndAndCtrlZEndsTheInput) {
  Pipe pipe;
  ::_setmode(pipe.write_end, _O_BINARY);
  const std::string raw =
      "12,18\r\n7,\r9\r\n\x1a"
      "5,5\r\n";
  ASSERT_EQ(::_write(pipe.write_end, raw.data(), static_cast<unsigned>(raw.size())),
            static_cast<int>(raw.size()));
  pipe.close_write_end();
  FdSource source(pipe.read_end);
  // The CR before the 9 has no LF after it and is kept; "5,5" lies behind the Ctrl-Z and never
  // arrives.
  EXPECT_EQ(read_all(source), "12,18\n7,\r9\n");
}

TEST(FdStreamWin32, ErrorsAreReported) {
  Pipe pipe;
  FdSource source(pipe.write_end);  // the wrong end
  char buffer[16];
  EXPECT_LT(source.read(buffer), 0);
  FdSink sink(pipe.read_end);
  EXPECT_FALSE(sink.write(std::string_view("x")));
}

}  // namespace
}  // namespace gcd
