// End-to-end cases of Windows text streams: Ctrl-Z and CR LF on input, and the
// failed write that Windows reports where POSIX sends SIGPIPE.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"

namespace gcd::test {
namespace {

const std::string kPromptLine = console_text(kPrompt);
const std::string kAnswer = console_text("GCD(12,18) = 6\n\n");

TEST(EndToEndWin32, CtrlZEndsTheInputFromAPipe) {
  ChildProcess gcd;
  gcd.finish(
      "12,18\r\n\x1a"
      "7,9\r\n");
  EXPECT_EQ(gcd.stdout_text, kPromptLine + kAnswer + kPromptLine);
  EXPECT_EQ(gcd.status, 0);
}

TEST(EndToEndWin32, CtrlZEndsTheInputFromAFile) {
  const auto pairs = std::filesystem::temp_directory_path() / "gcd-end-to-end-ctrl-z.txt";
  std::ofstream(pairs, std::ios::binary) << "12,18\r\n\x1a"
                                            "7,9\r\n";
  ChildProcess gcd({.input_file = pairs.string()});
  gcd.finish();
  EXPECT_EQ(gcd.stdout_text, kPromptLine + kAnswer + kPromptLine);
  EXPECT_EQ(gcd.status, 0);
  std::filesystem::remove(pairs);
}

TEST(EndToEndWin32, ReaderGoingAwayGivesStatus1) {
  ChildProcess gcd;
  gcd.close_output();
  gcd.finish("12,18\n");
  EXPECT_EQ(gcd.status, 1);
  EXPECT_EQ(gcd.stderr_text, "");
}

}  // namespace
}  // namespace gcd::test
