// The loop run in-process over memory: its output texts are covered end to end
// against the real binary; here, what only the seams show.
#include "prompt_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_text.h"
#include "memory_stream.h"

namespace gcd {
namespace {

const std::string kPrompt(kPromptLine);

TEST(PromptLoop, SameOutputWhereverTheInputIsSplit) {
  const std::string input = "12,18\n\n 7,9x\n12 ,5 abc\n-,+4\n30 40\n,5\n0";
  const std::string expected = kPrompt + "GCD(12,18) = 6\n\n" + kPrompt +
                               "GCD(7,9) = 1     (relatively prime)\n\n" + kPrompt +
                               "GCD(12,9) = 3\n\n" +            // "12 " drops the blank
                               kPrompt + "GCD(12,9) = 3\n\n" +  // "," converts nothing
                               kPrompt + "GCD(5,9) = 1     (relatively prime)\n\n" +   // "5 "
                               kPrompt + "GCD(5,9) = 1     (relatively prime)\n\n" +   // "a"
                               kPrompt + "GCD(5,9) = 1     (relatively prime)\n\n" +   // "b"
                               kPrompt + "GCD(5,9) = 1     (relatively prime)\n\n" +   // "c"
                               kPrompt + "GCD(5,9) = 1     (relatively prime)\n\n" +   // "-,"
                               kPrompt + "GCD(4,9) = 1     (relatively prime)\n\n" +   // "+4\n"
                               kPrompt + "GCD(30,9) = 3\n\n" +                         // "30 "
                               kPrompt + "GCD(40,9) = 1     (relatively prime)\n\n" +  // "40\n"
                               kPrompt + "GCD(40,9) = 1     (relatively prime)\n\n" +  // ","
                               kPrompt + "GCD(5,9) = 1     (relatively prime)\n\n" +   // "5\n"
                               kPrompt + "GCD(0,9) = 9\n\n" +  // "0" and the end
                               kPrompt;
  for (const std::size_t chunk : {std::string::npos, std::size_t{1}, std::size_t{4}}) {
    MemorySource source(input, chunk);
    StringSink sink;
    EXPECT_EQ(run_prompt_loop(source, sink, false), 0);
    EXPECT_EQ(sink.text(), expected) << "chunks of " << chunk;
  }
}

TEST(PromptLoop, TerminalGetsEachLineAtOnce) {
  MemorySource source("12,18\n7,9\n0,0\n");
  // Collects what each write handed over.
  class Recorder final : public Sink {
   public:
    std::vector<std::string> writes;
    bool write(std::span<const char> bytes) noexcept override {
      writes.emplace_back(bytes.data(), bytes.size());
      return true;
    }
  } terminal;
  EXPECT_EQ(run_prompt_loop(source, terminal, true), 0);
  // All input is there at once, so only the terminal rule explains a write per
  // pass: each answer, with the prompt that follows it at once, goes out whole.
  const std::vector<std::string> expected = {kPrompt, "GCD(12,18) = 6\n\n" + kPrompt,
                                             "GCD(7,9) = 1     (relatively prime)\n\n" + kPrompt};
  EXPECT_EQ(terminal.writes, expected);
}

TEST(PromptLoop, AnswersAreWrittenBeforeEachRead) {
  // One pair per read, as from a program that waits for each answer.
  MemorySource source("12,18\n7,9\n", 6);
  StringSink sink;
  EXPECT_EQ(run_prompt_loop(source, sink, false), 0);
  // Write 0: the first prompt; 1 and 2: an answer and the next prompt, each
  // before the read that could wait.
  EXPECT_EQ(sink.writes(), 3U);
  EXPECT_EQ(source.reads(), 3U);
}

TEST(PromptLoop, FailedWriteStopsAtOnceWithStatus1) {
  std::string input;
  for (int i = 0; i < 1000; ++i) input += "12,18\n";
  MemorySource source(input, 6);
  StringSink sink(/*failing_write=*/2);
  EXPECT_EQ(run_prompt_loop(source, sink, false), 1);
  EXPECT_EQ(sink.writes(), 3U) << "no write after the failed one";
  EXPECT_EQ(source.reads(), 2U) << "no read after the failed write";
  EXPECT_EQ(sink.text(), kPrompt + "GCD(12,18) = 6\n\n" + kPrompt);
}

TEST(PromptLoop, FailedReadEndsWithStatus1) {
  MemorySource source("12,18\n", std::string::npos, MemorySource::Ending::kError);
  StringSink sink;
  EXPECT_EQ(run_prompt_loop(source, sink, false), 1);
  EXPECT_EQ(sink.text(), kPrompt + "GCD(12,18) = 6\n\n" + kPrompt);
}

}  // namespace
}  // namespace gcd
