/*
 * Runs gcd as a child through fork and exec and drives it over pipes. The constructor wires the
 * child's descriptors 0, 1 and 2 and keeps the parent's ends in Handles. A test then talks step by
 * step with write_input and read_until, or calls finish, which feeds the input, gathers both
 * outputs and reaps the child. The destructor kills and reaps a child that finish did not.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "child_process.h"
#include "posix_child.h"

namespace gcd::test {

// An exit with status 2 gives 2; an end by signal 13 gives 128 + 13 = 141.
int exit_code(int wait_status) {
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
}

bool wait_readable(int fd, std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  // Less than a whole millisecond left rounds down to 0 and counts as a timeout.
  if (left.count() <= 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, static_cast<int>(left.count())) > 0;
}

// Searches all of `seen`, so text split between two reads is found, and text already there needs
// no read. The deadline is set once and covers all the reads together.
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
    // A failed assertion leaves this function only; the caller goes on.
    ASSERT_GT(n, 0) << std::strerror(errno);
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

void exec_gcd(const std::vector<std::string>& args) {
  std::vector<std::string> command;
  if (*GCD_LAUNCHER != '\0') command.emplace_back(GCD_LAUNCHER);
  command.emplace_back(GCD_BINARY);
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of `command`, so it must be complete before they are taken:
  // growing it could move them.
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

namespace {

// A pipe whose ends are not inherited across exec.
bool make_pipe(int (&fds)[2]) {
  if (::pipe(fds) != 0) return false;
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  ::fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  return true;
}

void close_fd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

// A descriptor of -1 is closed or was never opened, and a pid of -1 means no child was started.
struct ChildProcess::Handles {
  pid_t pid = -1;
  int in = -1;
  int out = -1;
  int err = -1;
  bool reaped = false;
};

ChildProcess::ChildProcess(const ChildOptions& options) : handles_(std::make_unique<Handles>()) {
  // A child that stops reading must not kill the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  int in[2];
  int out[2];
  int err[2];
  if (!make_pipe(in) || !make_pipe(out) || !make_pipe(err)) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return;
  }
  handles_->pid = ::fork();
  if (handles_->pid == 0) {
    // The pipe ends are close-on-exec, but dup2 clears that flag on its copies: only 0, 1 and 2 of
    // the pipes survive exec. A leftover copy of in[1] would keep the child from seeing the end of
    // its input.
    const int input =
        options.input_file.empty() ? in[0] : ::open(options.input_file.c_str(), O_RDONLY);
    const int output = options.output_file.empty() ? out[1]
                                                   : ::open(options.output_file.c_str(),
                                                            O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(input, 0);
    ::dup2(output, 1);
    ::dup2(err[1], 2);
    if (options.output_closed) ::close(1);
    ::signal(SIGPIPE, SIG_DFL);
    exec_gcd(options.args);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // The parent has closed the child's ends by now; an open write end here would keep out and err
  // from ever reporting their end.
  handles_->in = in[1];
  handles_->out = out[0];
  handles_->err = err[0];
}

ChildProcess::~ChildProcess() {
  close_input();
  close_fd(handles_->out);
  close_fd(handles_->err);
  if (handles_->pid > 0 && !handles_->reaped) {
    ::kill(handles_->pid, SIGKILL);
    ::waitpid(handles_->pid, nullptr, 0);
  }
}

void ChildProcess::write_input(std::string_view text) { write_all(handles_->in, text); }

void ChildProcess::close_input() { close_fd(handles_->in); }

void ChildProcess::close_output() { close_fd(handles_->out); }

bool ChildProcess::read_until(std::string& seen, std::string_view text) {
  return test::read_until(handles_->out, seen, text);
}

// Serves whichever pipe is ready until all three are closed. On a timeout it returns with `status`
// unchanged and the child not reaped, which leaves the killing to the destructor.
void ChildProcess::finish(std::string_view input) {
  Handles& h = *handles_;
  std::vector<pollfd> fds;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (h.in >= 0 || h.out >= 0 || h.err >= 0) {
    fds.clear();
    if (h.in >= 0) fds.push_back({h.in, POLLOUT, 0});
    if (h.out >= 0) fds.push_back({h.out, POLLIN, 0});
    if (h.err >= 0) fds.push_back({h.err, POLLIN, 0});
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0 || ::poll(fds.data(), fds.size(), static_cast<int>(left.count())) <= 0) {
      ADD_FAILURE() << "gcd did not finish";
      return;
    }
    for (const pollfd& p : fds) {
      // A hang-up or error also sets revents; the read or write below then fails or returns 0, and
      // that closes the pipe.
      if (p.revents == 0) continue;
      if (p.fd == h.in) {
        // A closed pipe just ends the feeding.
        const ssize_t n = input.empty() ? 0 : ::write(h.in, input.data(), input.size());
        if (n > 0) input.remove_prefix(static_cast<std::size_t>(n));
        // Empty input takes this path on the first pass, so the child sees the end at once.
        if (n <= 0 || input.empty()) close_input();
      } else {
        int& fd = p.fd == h.out ? h.out : h.err;
        std::string& text = p.fd == h.out ? stdout_text : stderr_text;
        char buffer[65536];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
          text.append(buffer, static_cast<std::size_t>(n));
        } else {
          close_fd(fd);
        }
      }
    }
  }
  int wait_status = 0;
  ::waitpid(h.pid, &wait_status, 0);
  // Keeps the destructor from signalling a pid the system may have given to another process.
  h.reaped = true;
  status = exit_code(wait_status);
}

std::string console_text(std::string_view text) { return std::string(text); }

}  // namespace gcd::test
