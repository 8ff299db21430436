// End-to-end cases only POSIX systems have: terminals, signals and special files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_include(<pty.h>)
#include <pty.h>  // Linux
#else
#include <util.h>  // macOS and the BSDs
#endif

#include <algorithm>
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
// there too or from `input_file`. `user_time_limit`, when set, kills it with
// SIGVTALRM once it has run that long in user mode: never inside a system call,
// so every write it made is whole.
class TerminalChild {
 public:
  explicit TerminalChild(const std::string& input_file = "",
                         std::chrono::microseconds user_time_limit = {}) {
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
      if (user_time_limit.count() > 0) {
        // Interval timers survive exec.
        const auto limit = static_cast<suseconds_t>(user_time_limit.count());
        itimerval once = {{0, 0}, {limit / 1000000, limit % 1000000}};
        ::setitimer(ITIMER_VIRTUAL, &once, nullptr);
      }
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

// Standard output on a terminal, standard input from a file: the terminal
// still gets each line as soon as it is complete. gcd is stopped mid-run,
// between two writes; block-buffered output would stop mid-line there.
TEST(EndToEndPosix, TerminalOutputIsLineBufferedWhateverTheInput) {
  const auto pairs = std::filesystem::temp_directory_path() / "gcd-end-to-end-terminal.txt";
  {
    std::string pair_lines;
    for (int i = 0; i < 2 << 20; ++i) pair_lines += "7,9\n";
    std::ofstream(pairs, std::ios::binary) << pair_lines;
  }
  // Several stopping points, in case one falls on a line end by chance.
  for (const int limit_ms : {60, 90, 130}) {
    TerminalChild gcd(pairs.string(), std::chrono::milliseconds(limit_ms));
    std::string screen;
    EXPECT_EQ(gcd.finish(screen), 128 + SIGVTALRM) << "gcd was not stopped mid-run";
    ASSERT_FALSE(screen.empty());
    // Each write of a line-buffered gcd ends with a prompt; the terminal shows "\n" as CR LF.
    EXPECT_TRUE(screen.ends_with(kPrompt.substr(0, kPrompt.size() - 1) + "\r\n"))
        << "the screen ends mid-line after " << limit_ms << " ms: ..."
        << screen.substr(screen.size() - std::min<std::size_t>(screen.size(), 60));
  }
  std::filesystem::remove(pairs);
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

TEST(EndToEndPosix, ReaderGoingAwayEndsLikeAFilter) {
  ChildProcess gcd;
  gcd.close_output();
  gcd.finish("12,18\n");
  EXPECT_EQ(gcd.status, 128 + SIGPIPE);
  EXPECT_EQ(gcd.stderr_text, "");
}

}  // namespace
}  // namespace gcd::test
