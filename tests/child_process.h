// The built gcd binary run as a child process for the end-to-end tests, with
// its standard input and output on pipes, or on files.
//
// Rule: every wait is bounded, so a gcd that hangs fails the test instead of
// hanging it.
#ifndef GCD_TESTS_CHILD_PROCESS_H_
#define GCD_TESTS_CHILD_PROCESS_H_

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gcd::test {

inline constexpr auto kPatience = std::chrono::seconds(20);

// Whether gcd is the WebAssembly build, run under Node.js: no signal ends it,
// and Node.js gives it /dev/null for a standard stream that is closed.
inline constexpr bool kBinaryIsWasm = GCD_BINARY_IS_WASM;

// The prompt, byte for byte, as the program writes it on POSIX.
inline const std::string kPrompt =
    "Input two integers or zeros to terminate (separated by a comma)\n";

struct ChildOptions {
  std::vector<std::string> args{};
  std::string input_file{};    // standard input from this file, not a pipe
  std::string output_file{};   // standard output to this file, not a pipe
  bool output_closed = false;  // start with no standard output at all
};

class ChildProcess {
 public:
  explicit ChildProcess(const ChildOptions& options = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Writes all of `text` to standard input.
  void write_input(std::string_view text);
  void close_input();
  // Closes this end of the output pipe: the reader goes away.
  void close_output();
  // Reads standard output into `seen` until it holds `text`; false on timeout
  // or at the end of the output.
  bool read_until(std::string& seen, std::string_view text);
  // Feeds `input`, closes standard input, collects both outputs and waits for
  // the end. The child may stop reading early.
  void finish(std::string_view input = {});

  std::string stdout_text;
  std::string stderr_text;
  // The exit status; on POSIX, 128 + the signal that ended the process.
  int status = -1;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
};

// `text` as the program's output carries it on this platform: with CR LF line
// ends on Windows.
std::string console_text(std::string_view text);

}  // namespace gcd::test

#endif  // GCD_TESTS_CHILD_PROCESS_H_
