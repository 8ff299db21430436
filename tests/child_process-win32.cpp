/*
 * Runs gcd as a child through CreateProcess and drives it over anonymous pipes. The constructor
 * gives the child one end of each pipe, or a file, and keeps the other end in Handles. Output is
 * polled with drain, which does not wait, so read_until and finish can check their deadline
 * between polls. finish hands the input to a Feeder thread, collects both outputs, then waits for
 * process and thread. The destructor terminates a child whose process handle is still open.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "child_process.h"

namespace gcd::test {
namespace {

// Null stands for closed, so closing the same variable twice is harmless.
void close_handle(HANDLE& handle) {
  if (handle != nullptr) ::CloseHandle(handle);
  handle = nullptr;
}

// A pipe whose `child_end` is inherited by the child and whose other end is not.
bool make_pipe(HANDLE& read_end, HANDLE& write_end, bool child_reads) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  if (::CreatePipe(&read_end, &write_end, &inherit, 0) == 0) return false;
  // Both ends start out inheritable, and the parent's loses that here. A child that inherited the
  // write end of its own input would never see that input end.
  return ::SetHandleInformation(child_reads ? write_end : read_end, HANDLE_FLAG_INHERIT, 0) != 0;
}

HANDLE open_file(const std::string& path, bool for_writing) {
  // Inheritable, because the child receives this handle as a standard stream.
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return ::CreateFileA(path.c_str(), for_writing ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       for_writing ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Appends `word` to a command line, quoted.
void append_quoted(std::string& command_line, const std::string& word) {
  // The words gcd and 12 become "gcd" "12", with a space only between words.
  if (!command_line.empty()) command_line += ' ';
  command_line += '"';
  command_line += word;
  command_line += '"';
}

// Reads what `pipe` holds now without waiting; false once it is closed.
bool drain(HANDLE pipe, std::string& text) {
  DWORD available = 0;
  // Peeking returns at once on an empty pipe, where ReadFile would wait. It fails once the writers
  // are gone and the data is used up.
  if (::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr) == 0) return false;
  while (available > 0) {
    char buffer[65536];
    DWORD n = 0;
    // Never asks for more than is waiting: 70000 bytes are read as 65536 and then 4464.
    const DWORD want = available < sizeof buffer ? available : DWORD{sizeof buffer};
    if (::ReadFile(pipe, buffer, want, &n, nullptr) == 0) return false;
    text.append(buffer, n);
    available -= n;
  }
  return true;
}

// Feeds a pipe from a thread of its own, so that a child that writes much
// before it reads cannot deadlock the test.
struct Feeder {
  HANDLE pipe;
  std::string_view text;

  static DWORD WINAPI run(void* self) {
    auto& feeder = *static_cast<Feeder*>(self);
    while (!feeder.text.empty()) {
      DWORD n = 0;
      if (::WriteFile(feeder.pipe, feeder.text.data(), static_cast<DWORD>(feeder.text.size()), &n,
                      nullptr) == 0) {
        break;  // the child stopped reading
      }
      feeder.text.remove_prefix(n);
    }
    // Closing the pipe is what tells the child that its input has ended.
    close_handle(feeder.pipe);
    return 0;
  }
};

}  // namespace

// hProcess stays null until a process has started and is null again after finish; the destructor
// relies on this.
struct ChildProcess::Handles {
  PROCESS_INFORMATION process{};
  HANDLE in = nullptr;
  HANDLE out = nullptr;
  HANDLE err = nullptr;
};

ChildProcess::ChildProcess(const ChildOptions& options) : handles_(std::make_unique<Handles>()) {
  HANDLE child_in = nullptr;
  HANDLE child_out = nullptr;
  HANDLE child_err = nullptr;
  if (!make_pipe(child_in, handles_->in, true) || !make_pipe(handles_->out, child_out, false) ||
      !make_pipe(handles_->err, child_err, false)) {
    ADD_FAILURE() << "CreatePipe failed: " << ::GetLastError();
    return;
  }
  if (!options.input_file.empty()) {
    close_handle(child_in);
    child_in = open_file(options.input_file, false);
  }
  // With the pipe's only write end closed, drain on handles_->out reports the end at once, and
  // finish collects just the error output.
  if (!options.output_file.empty()) {
    close_handle(child_out);
    child_out = open_file(options.output_file, true);
  }
  if (options.output_closed) close_handle(child_out);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = child_in;
  startup.hStdOutput = child_out;
  startup.hStdError = child_err;
  // CreateProcessA takes a writable command line, hence a string of our own. The program comes
  // first, as the child's argv[0].
  std::string command_line;
  append_quoted(command_line, GCD_BINARY);
  for (const std::string& arg : options.args) append_quoted(command_line, arg);
  // Wine on a busy machine now and then fails to start a process with
  // ERROR_INTERNAL_ERROR, and starts it when asked once more; any other
  // failure, or that one twice, fails the test.
  for (int attempt = 1;; ++attempt) {
    if (::CreateProcessA(GCD_BINARY, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                         nullptr, &startup, &handles_->process) != 0) {
      break;
    }
    const DWORD error = ::GetLastError();
    if (error != ERROR_INTERNAL_ERROR || attempt == 2) {
      ADD_FAILURE() << "CreateProcess " << GCD_BINARY << " failed: " << error;
      break;
    }
    std::fprintf(stderr,
                 "CreateProcess %s failed with ERROR_INTERNAL_ERROR; starting it once more\n",
                 GCD_BINARY);
  }
  // The child holds its own inherited handles by now. If these stayed open, drain would never see
  // the outputs end, even after the child had exited.
  close_handle(child_in);
  close_handle(child_out);
  close_handle(child_err);
}

ChildProcess::~ChildProcess() {
  close_input();
  close_output();
  close_handle(handles_->err);
  // Still set only when finish has not completed, so the child may be running.
  if (handles_->process.hProcess != nullptr) {
    ::TerminateProcess(handles_->process.hProcess, 1);
    ::WaitForSingleObject(handles_->process.hProcess, INFINITE);
    close_handle(handles_->process.hProcess);
    close_handle(handles_->process.hThread);
  }
}

void ChildProcess::write_input(std::string_view text) {
  while (!text.empty()) {
    DWORD n = 0;
    // A failed assertion leaves this function only; the caller goes on.
    ASSERT_NE(::WriteFile(handles_->in, text.data(), static_cast<DWORD>(text.size()), &n, nullptr),
              0)
        << ::GetLastError();
    text.remove_prefix(n);
  }
}

void ChildProcess::close_input() { close_handle(handles_->in); }

void ChildProcess::close_output() { close_handle(handles_->out); }

bool ChildProcess::read_until(std::string& seen, std::string_view text) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (seen.find(text) == std::string::npos) {
    // What drain appends is searched on the next pass, before the pipe is polled again.
    if (!drain(handles_->out, seen) || std::chrono::steady_clock::now() > deadline) return false;
    ::Sleep(1);
  }
  return true;
}

void ChildProcess::finish(std::string_view input) {
  Handles& h = *handles_;
  Feeder feeder{h.in, input};
  // The thread now owns the handle and closes it; clearing it here keeps close_input from closing
  // it a second time.
  h.in = nullptr;
  HANDLE thread = ::CreateThread(nullptr, 0, &Feeder::run, &feeder, 0, nullptr);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // False from the start if the test has called close_output.
  bool out_open = h.out != nullptr;
  bool err_open = true;
  while (out_open || err_open) {
    // Killing the child also breaks its input pipe, which frees a Feeder stuck in WriteFile, so
    // the waits after the loop can end. The output gathered so far is kept.
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "gcd did not finish";
      ::TerminateProcess(h.process.hProcess, 1);
      break;
    }
    if (out_open) out_open = drain(h.out, stdout_text);
    if (err_open) err_open = drain(h.err, stderr_text);
    ::Sleep(1);
  }
  ::WaitForSingleObject(h.process.hProcess, INFINITE);
  ::WaitForSingleObject(thread, INFINITE);
  ::CloseHandle(thread);
  // The thread has to be finished before this function returns, because `feeder` lives on this
  // stack. A child killed at the deadline reports 1, the code given to TerminateProcess.
  DWORD code = 0;
  ::GetExitCodeProcess(h.process.hProcess, &code);
  status = static_cast<int>(code);
  close_handle(h.process.hProcess);
  close_handle(h.process.hThread);
}

std::string console_text(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // "6\n\n" becomes "6\r\n\r\n".
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace gcd::test
