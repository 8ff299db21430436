// POSIX helpers shared by the child-process harness and the POSIX-only
// end-to-end tests (terminals, signals, special files).
//
// Rule: every wait is bounded by kPatience.
#ifndef GCD_TESTS_POSIX_CHILD_H_
#define GCD_TESTS_POSIX_CHILD_H_

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace gcd::test {

// How a process ended: its exit status, or 128 + the signal that killed it.
int exit_code(int wait_status);
// Waits until `fd` is readable; false on timeout.
bool wait_readable(int fd, std::chrono::steady_clock::time_point deadline);
// Reads from `fd` into `seen` until it holds `text`; false on timeout or end.
bool read_until(int fd, std::string& seen, std::string_view text);
void write_all(int fd, std::string_view text);
// In a forked child: replaces it with gcd (under its launcher, if any).
[[noreturn]] void exec_gcd(const std::vector<std::string>& args);

}  // namespace gcd::test

#endif  // GCD_TESTS_POSIX_CHILD_H_
