// Runs the built gcd binary through real pipes and a real pseudo-terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;

const std::string kPrompt = "Input two integers or zeros to terminate (separated by a comma)\n";
constexpr auto kPatience = std::chrono::seconds(20);

std::string result(std::string_view line) { return std::string(line) + "\n\n"; }
std::string coprime(std::string_view line) {
  return std::string(line) + "     (relatively prime)\n\n";
}

// How the process ended: its exit status, or 128 + the signal that killed it.
int exit_code(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

// Waits until `fd` is readable; false on timeout.
bool wait_readable(int fd, std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  if (left.count() <= 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, static_cast<int>(left.count())) > 0;
}

// Reads from `fd` into `seen` until it holds `text`; false on timeout or end.
bool read_until(int fd, std::string& seen, std::string_view text) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (seen.find(text) == std::string::npos) {
    char buffer[4096];
    if (!wait_readable(fd, deadline)) return false;
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    ASSERT_GT(n, 0) << std::strerror(errno);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The binary started with its three standard descriptors on pipes (unless
// `setup`, run in the child before exec, redirects them).
class Child {
 public:
  explicit Child(
      const std::function<void()>& setup = [] {}, std::vector<std::string> args = {}) {
    // A child that stops reading must not kill the test with SIGPIPE.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2];
    int out[2];
    int err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 ||
        ::pipe2(err, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "pipe: " << std::strerror(errno);
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      ::signal(SIGPIPE, SIG_DFL);
      setup();
      std::vector<char*> argv{const_cast<char*>(GCD_BINARY)};
      for (std::string& arg : args) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(GCD_BINARY, argv.data());
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
  }
  ~Child() {
    close_input();
    for (int fd : {out_, err_}) {
      if (fd >= 0) ::close(fd);
    }
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  int in() const { return in_; }
  int out() const { return out_; }
  void close_input() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
  }
  void close_output() {
    ::close(out_);
    out_ = -1;
  }

  // Feeds `input`, closes standard input, collects both outputs and waits.
  void finish(std::string_view input = {}) {
    std::vector<pollfd> fds;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (in_ >= 0 || out_ >= 0 || err_ >= 0) {
      fds.clear();
      if (in_ >= 0) fds.push_back({in_, POLLOUT, 0});
      if (out_ >= 0) fds.push_back({out_, POLLIN, 0});
      if (err_ >= 0) fds.push_back({err_, POLLIN, 0});
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 ||
          ::poll(fds.data(), fds.size(), static_cast<int>(left.count())) <= 0) {
        ADD_FAILURE() << "gcd did not finish";
        return;
      }
      for (const pollfd& p : fds) {
        if (p.revents == 0) continue;
        if (p.fd == in_) {
          // The child may stop reading early; a closed pipe just ends the feeding.
          const ssize_t n = input.empty() ? 0 : ::write(in_, input.data(), input.size());
          if (n > 0) input.remove_prefix(static_cast<std::size_t>(n));
          if (n <= 0 || input.empty()) close_input();
        } else {
          int& fd = p.fd == out_ ? out_ : err_;
          std::string& text = p.fd == out_ ? stdout_text : stderr_text;
          char buffer[65536];
          const ssize_t n = ::read(fd, buffer, sizeof buffer);
          if (n > 0) {
            text.append(buffer, static_cast<std::size_t>(n));
          } else {
            ::close(fd);
            fd = -1;
          }
        }
      }
    }
    status = wait();
  }

  int wait() {
    int wait_status = 0;
    ::waitpid(pid_, &wait_status, 0);
    reaped_ = true;
    return exit_code(wait_status);
  }

  std::string stdout_text;
  std::string stderr_text;
  int status = -1;

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  bool reaped_ = false;
};

struct Case {
  std::string input;
  std::string output;
  int status = 0;
};

TEST(EndToEnd, StandardInputToStandardOutput) {
  const std::string g12_18 = result("GCD(12,18) = 6");
  const Case cases[] = {
      {"12,18\n7,9\n0,0\n", kPrompt + g12_18 + kPrompt + coprime("GCD(7,9) = 1") + kPrompt},
      {"1,1\n5,5\n0,0\n",
       kPrompt + coprime("GCD(1,1) = 1") + kPrompt + result("GCD(5,5) = 5") + kPrompt},
      {"-12,18\n0,0\n", kPrompt + result("GCD(-12,18) = 6") + kPrompt},
      {"+12,018\n0,0\n", kPrompt + g12_18 + kPrompt},
      {"12, 18\n0,0\n", kPrompt + g12_18 + kPrompt},
      {"12,\n18\n0,0\n", kPrompt + g12_18 + kPrompt},
      {"\n\n12,18\n0,0\n", kPrompt + g12_18 + kPrompt},
      {"12,18x\n0,0\n", kPrompt + g12_18 + kPrompt},
      {"12,18\r\n0,0\r\n", kPrompt + g12_18 + kPrompt},
      {"12,18 7,9\n0,0\n", kPrompt + g12_18 + kPrompt + coprime("GCD(7,9) = 1") + kPrompt},
      {"12,18-7,9\n0,0\n", kPrompt + g12_18 + kPrompt + coprime("GCD(7,9) = 1") + kPrompt},
      {"0,0\n", kPrompt},
      {"-0,+0\n", kPrompt},
      {"00,0\n", kPrompt},
      {"0,0", kPrompt},
      {"0,0 12,18\n", kPrompt},
      {"12,18\n30 40\n0,0\n", kPrompt + g12_18 + kPrompt + result("GCD(30,18) = 6") + kPrompt +
                                  result("GCD(40,18) = 2") + kPrompt},
      {"12,18\n,5\n0,0\n",
       kPrompt + g12_18 + kPrompt + g12_18 + kPrompt + coprime("GCD(5,18) = 1") + kPrompt},
      {"12,18\nabc\n0,0\n",
       kPrompt + g12_18 + kPrompt + g12_18 + kPrompt + g12_18 + kPrompt + g12_18 + kPrompt},
      {"5,0\n0\n", kPrompt + result("GCD(5,0) = 5") + kPrompt},
      {"0,-7\n0,0\n", kPrompt + result("GCD(0,-7) = 7") + kPrompt},
      // Both integers start at zero.
      {"12 18\n",
       kPrompt + result("GCD(12,0) = 12") + kPrompt + result("GCD(18,0) = 18") + kPrompt},
      // The end of the input ends the program like a pair of zeros.
      {"", kPrompt},
      {"  \n\t\n", kPrompt},
      {"12,18", kPrompt + g12_18 + kPrompt},
      {"12,18\n-", kPrompt + g12_18 + kPrompt + g12_18 + kPrompt},
      {"12,", kPrompt + result("GCD(12,0) = 12") + kPrompt},
      // The most negative value and numbers out of range.
      {"-2147483648,6\n-2147483648,0\n-2147483648,-2147483648\n0,0\n",
       kPrompt + result("GCD(-2147483648,6) = 2") + kPrompt +
           result("GCD(-2147483648,0) = 2147483648") + kPrompt +
           result("GCD(-2147483648,-2147483648) = 2147483648") + kPrompt},
      {"99999999999,-99999999999\n0,0\n",
       kPrompt + coprime("GCD(2147483647,-2147483648) = 1") + kPrompt},
      {"000000000012,18\n0,0\n", kPrompt + g12_18 + kPrompt},
      {"12,18\0"s + "0,0\n", kPrompt + g12_18 + kPrompt},
  };
  for (const Case& c : cases) {
    Child gcd;
    gcd.finish(c.input);
    EXPECT_EQ(gcd.stdout_text, c.output) << "input: " << c.input;
    EXPECT_EQ(gcd.status, c.status) << "input: " << c.input;
    EXPECT_EQ(gcd.stderr_text, "") << "input: " << c.input;
  }
}

TEST(EndToEnd, ArgumentsAreIgnored) {
  Child gcd([] {}, {"--help", "-v", "7,9"});
  gcd.finish("12,18\n0,0\n");
  EXPECT_EQ(gcd.stdout_text, kPrompt + result("GCD(12,18) = 6") + kPrompt);
  EXPECT_EQ(gcd.status, 0);
}

TEST(EndToEnd, TerminalSession) {
  int terminal = -1;
  const pid_t pid = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0) << std::strerror(errno);
  if (pid == 0) {
    ::execl(GCD_BINARY, GCD_BINARY, nullptr);
    ::_exit(127);
  }
  std::string screen;
  // The prompt must show before anything is typed.
  EXPECT_TRUE(read_until(terminal, screen, "(separated by a comma)")) << screen;
  write_all(terminal, "12,18\n");
  EXPECT_TRUE(read_until(terminal, screen, "GCD(12,18) = 6")) << screen;
  EXPECT_TRUE(read_until(terminal, screen, "GCD(12,18) = 6\r\n\r\n" + kPrompt.substr(0, 20)))
      << screen;
  write_all(terminal, "0,0\n");
  int wait_status = 0;
  ASSERT_EQ(::waitpid(pid, &wait_status, 0), pid);
  EXPECT_EQ(exit_code(wait_status), 0);
  ::close(terminal);
}

TEST(EndToEnd, DrivenThroughPipesOnePairAtATime) {
  Child gcd;
  std::string seen;
  ASSERT_TRUE(read_until(gcd.out(), seen, kPrompt)) << seen;
  std::string expected = kPrompt;
  const std::pair<std::string, std::string> exchanges[] = {
      {"12,18\n", result("GCD(12,18) = 6")},
      {"7,9\n", coprime("GCD(7,9) = 1")},
      {"12,", ""},  // no answer yet: the reader waits for the second integer
      {"\n18\n", result("GCD(12,18) = 6")},
  };
  for (const auto& [pair, answer] : exchanges) {
    write_all(gcd.in(), pair);
    if (answer.empty()) continue;
    expected += answer + kPrompt;
    ASSERT_TRUE(read_until(gcd.out(), seen, expected)) << seen;
    EXPECT_EQ(seen, expected);
  }
  write_all(gcd.in(), "0,0\n");
  gcd.finish();
  EXPECT_EQ(seen + gcd.stdout_text, expected);
  EXPECT_EQ(gcd.status, 0);
}

TEST(EndToEnd, FailedOutputGivesStatus1AndNoMessage) {
  const std::pair<const char*, std::function<void()>> outputs[] = {
      {"/dev/full", [] { ::dup2(::open("/dev/full", O_WRONLY), 1); }},
      {"a closed descriptor", [] { ::close(1); }},
  };
  for (const auto& [name, redirect] : outputs) {
    Child gcd(redirect);
    gcd.finish("12,18\n7,9\n0,0\n");
    EXPECT_EQ(gcd.status, 1) << name;
    EXPECT_EQ(gcd.stderr_text, "") << name;
  }
}

TEST(EndToEnd, FailedInputGivesStatus1AndNoMessage) {
  // Reading a directory fails.
  Child gcd([] { ::dup2(::open("/", O_RDONLY | O_DIRECTORY), 0); });
  gcd.finish();
  EXPECT_EQ(gcd.stdout_text, kPrompt);
  EXPECT_EQ(gcd.status, 1);
  EXPECT_EQ(gcd.stderr_text, "");
}

TEST(EndToEnd, ReaderGoingAwayEndsLikeAFilter) {
  Child gcd;
  gcd.close_output();
  gcd.finish("12,18\n");
  EXPECT_EQ(gcd.status, 128 + SIGPIPE);
  EXPECT_EQ(gcd.stderr_text, "");
}

}  // namespace
