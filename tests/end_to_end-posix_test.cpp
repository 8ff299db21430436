// End-to-end cases only POSIX systems have: terminals, signals and special files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_include(<pty.h>)
#include <pty.h>  // Linux
#else
#include <util.h>  // macOS and the BSDs
#endif

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "posix_child.h"

namespace gcd::test {
namespace {

// gcd with its standard output on a new pseudo-terminal, and its standard input
// there too or from `input_file`.
class TerminalChild {
 public:
  explicit TerminalChild(const std::string& input_file = "") {
    int terminal = -1;
    if (::openpty(&terminal_, &terminal, nullptr, nullptr, nullptr) != 0) {
      ADD_FAILURE() << "openpty: " << std::strerror(errno);
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setsid();
      ::ioctl(terminal, TIOCSCTTY, 0);
      const int input = input_file.empty() ? terminal : ::open(input_file.c_str(), O_RDONLY);
      ::dup2(input, 0);
      ::dup2(terminal, 1);
      ::dup2(terminal, 2);
      ::close(terminal_);
      exec_gcd({});
    }
    ::close(terminal);
  }
  ~TerminalChild() {
    if (pid_ > 0 && status_ < 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(terminal_);
  }
  TerminalChild(const TerminalChild&) = delete;
  TerminalChild& operator=(const TerminalChild&) = delete;

  int terminal() const { return terminal_; }
  pid_t pid() const { return pid_; }

  // Collects the screen until gcd ends; its exit status, or -1 if it does not
  // end in time.
  int finish(std::string& screen) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      read_screen(screen, std::chrono::milliseconds(10));
      int wait_status = 0;
      if (::waitpid(pid_, &wait_status, WNOHANG) == pid_) {
        status_ = exit_code(wait_status);
        read_screen(screen, {});  // what it wrote last
        return status_;
      }
    }
    return -1;
  }

 private:
  // Appends what the terminal shows until it has shown nothing for `quiet`.
  void read_screen(std::string& screen, std::chrono::milliseconds quiet) {
    char buffer[65536];
    while (wait_readable(terminal_, std::chrono::steady_clock::now() + quiet)) {
      const ssize_t n = ::read(terminal_, buffer, sizeof buffer);
      if (n <= 0) break;  // Linux reports EIO once the terminal's last user is gone
      screen.append(buffer, static_cast<std::size_t>(n));
    }
  }

  int terminal_ = -1;
  pid_t pid_ = -1;
  int status_ = -1;
};

TEST(EndToEndPosix, TerminalSession) {
  TerminalChild gcd;
  std::string screen;
  // The prompt must show before anything is typed.
  EXPECT_TRUE(read_until(gcd.terminal(), screen, "(separated by a comma)")) << screen;
  write_all(gcd.terminal(), "12,18\n");
  EXPECT_TRUE(read_until(gcd.terminal(), screen, "GCD(12,18) = 6\r\n\r\n" + kPrompt.substr(0, 20)))
      << screen;
  write_all(gcd.terminal(), "0,0\n");
  EXPECT_EQ(gcd.finish(screen), 0);
}

// At a terminal the end of the input is a read that returns nothing, and the
// next read waits again: Ctrl-D must end gcd the first time it is pressed.
TEST(EndToEndPosix, CtrlDEndsAtOnce) {
  struct Typing {
    std::string keys;  // \x04 is Ctrl-D
    std::string answer;
    int status;
  };
  const Typing typings[] = {
      {"\x04", "", 0},
      {"12,18\n\x04", "GCD(12,18) = 6", 0},
      // The first Ctrl-D hands over the unfinished line, the second ends the input.
      {"12,18\x04\x04", "GCD(12,18) = 6", 0},
      {"12,\x04\x04", "GCD(12,0) = 12", 2},
      {"12\x04\x04", "GCD(12,0) = 12", 2},
  };
  for (const Typing& typing : typings) {
    TerminalChild gcd;
    std::string screen;
    ASSERT_TRUE(read_until(gcd.terminal(), screen, "(separated by a comma)")) << screen;
    write_all(gcd.terminal(), typing.keys);
    EXPECT_EQ(gcd.finish(screen), typing.status) << "typed: " << typing.keys << "\n" << screen;
    EXPECT_NE(screen.find(typing.answer), std::string::npos) << screen;
  }
}

// How many write calls process `pid` has made so far, from Linux's /proc.
long write_calls(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  std::string key;
  long value = 0;
  while (io >> key >> value) {
    if (key == "syscw:") return value;
  }
  return -1;
}

// Standard output on a terminal, standard input from a pipe: the terminal still
// gets each answer as soon as it is complete, in a write of its own. Block-
// buffered output would hand all of them over in one write, before gcd waits
// for more input; so once the last answer shows, the writes are counted.
TEST(EndToEndPosix, TerminalOutputIsLineBufferedWhateverTheInput) {
  if (!std::filesystem::exists("/proc/self/io")) GTEST_SKIP() << "counts writes in Linux's /proc";
  const auto fifo = std::filesystem::temp_directory_path() / "gcd-end-to-end-terminal.fifo";
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  TerminalChild gcd(fifo.string());
  const int pairs = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(pairs, 0) << std::strerror(errno);
  // 100 pairs and a last one to wait for, in one write: gcd reads them at once.
  std::string input;
  for (int i = 0; i < 100; ++i) input += "7,9\n";
  write_all(pairs, input + "12,18\n");
  std::string screen;
  const std::string last_answer =
      "GCD(12,18) = 6\r\n\r\n" + kPrompt.substr(0, kPrompt.size() - 1) + "\r\n";
  ASSERT_TRUE(read_until(gcd.terminal(), screen, last_answer)) << screen;
  // The first prompt, then one write per answer.
  EXPECT_GE(write_calls(gcd.pid()), 102);
  ::close(pairs);
  EXPECT_EQ(gcd.finish(screen), 0);
  std::filesystem::remove(fifo);
}

TEST(EndToEndPosix, FailedOutputGivesStatus1AndNoMessage) {
  ChildProcess gcd({.output_file = "/dev/full"});
  gcd.finish("12,18\n7,9\n0,0\n");
  EXPECT_EQ(gcd.status, 1);
  EXPECT_EQ(gcd.stderr_text, "");
}

TEST(EndToEndPosix, FailedInputGivesStatus1AndNoMessage) {
  // Reading a directory fails.
  ChildProcess gcd({.input_file = "/"});
  gcd.finish();
  EXPECT_EQ(gcd.stdout_text, kPrompt);
  EXPECT_EQ(gcd.status, 1);
  EXPECT_EQ(gcd.stderr_text, "");
}

// Under Node.js, which ignores SIGPIPE, the write fails instead: status 1.
TEST(EndToEndPosix, ReaderGoingAwayEndsLikeAFilter) {
  ChildProcess gcd;
  gcd.close_output();
  gcd.finish("12,18\n");
  EXPECT_EQ(gcd.status, kBinaryIsWasm ? 1 : 128 + SIGPIPE);
  EXPECT_EQ(gcd.stderr_text, "");
}

}  // namespace
}  // namespace gcd::test
