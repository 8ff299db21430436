// FdSource and FdSink over WASI's descriptors, on files in the folder that the
// runner lends the tests as "/" (GCD_WASI_DIR).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

#include "fd_stream.h"

namespace gcd {
namespace {

// A descriptor that closes itself.
class Fd {
 public:
  explicit Fd(const char* path, int flags) : fd_(::open(path, flags, 0644)) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

constexpr const char* kFile = "/fd-stream-test.txt";

TEST(FdStreamWasi, WritesAndReadsBackAFile) {
  // Larger than one read, so that the source is called until its end.
  std::string text(200'000, '\0');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 23);
  {
    Fd file(kFile, O_WRONLY | O_CREAT | O_TRUNC);
    ASSERT_GE(file.get(), 0) << "is GCD_WASI_DIR set to a writable folder?";
    FdSink sink(file.get());
    ASSERT_TRUE(sink.write(text));
    EXPECT_FALSE(is_terminal(file.get()));
  }
  Fd file(kFile, O_RDONLY);
  ASSERT_GE(file.get(), 0);
  FdSource source(file.get());
  std::string received;
  std::array<char, 65536> buffer{};
  for (std::ptrdiff_t n = 0; (n = source.read(buffer)) > 0;) {
    received.append(buffer.data(), static_cast<std::size_t>(n));
  }
  EXPECT_EQ(received, text);
  EXPECT_EQ(source.read(buffer), 0) << "the end is reported again";
  ::unlink(kFile);
}

TEST(FdStreamWasi, ReportsErrors) {
  Fd folder("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder.get(), 0);
  std::array<char, 16> buffer{};
  EXPECT_LT(FdSource(folder.get()).read(buffer), 0) << "reading a folder";
  EXPECT_FALSE(FdSink(folder.get()).write(std::string_view("x"))) << "writing a folder";
  EXPECT_FALSE(is_terminal(folder.get()));
  constexpr int kNotOpen = 1000;
  EXPECT_LT(FdSource(kNotOpen).read(buffer), 0);
  EXPECT_FALSE(FdSink(kNotOpen).write(std::string_view("x")));
  EXPECT_FALSE(is_terminal(kNotOpen));
}

}  // namespace
}  // namespace gcd
