// The loop run in-process over memory: its output texts are covered end to end
// against the real binary; here, what only the seams show.
#include "prompt_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_text.h"
#include "memory_stream.h"
#include "output_buffer.h"

namespace gcd {
namespace {

const std::string kPrompt(kPromptLine);

// `count` pairs and the answers to them, the answers several output buffers long.
struct Batch {
  std::string input;
  std::string output = kPrompt;
};
Batch long_batch(int count) {
  Batch batch;
  for (int i = 0; i < count; ++i) {
    batch.input += i % 2 == 0 ? "12,-18\n" : "7,9\n";
    batch.output +=
        (i % 2 == 0 ? "GCD(12,-18) = 6\n\n" : "GCD(7,9) = 1     (relatively prime)\n\n") + kPrompt;
  }
  return batch;
}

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
    EXPECT_EQ(run_prompt_loop(source, sink, false), 2);
    EXPECT_EQ(sink.text(), expected) << "chunks of " << chunk;
  }
}

// 2 when some pass converted fewer than both integers or clamped one into the
// int32 range, but not for the pass that finds only white space before the end.
TEST(PromptLoop, ExitStatusSaysWhetherEveryPairFit) {
  const std::pair<std::string, int> cases[] = {
      {"12,18\n0,0\n", 0},
      {"12,18\n", 0},
      {"12,18", 0},
      {"12,18\n \n\t", 0},
      {"", 0},
      {"12,\n18\n", 0},
      {"0,0 a,b", 0},
      {"2147483647,-2147483648\n", 0},
      {"000000000000000000012,-0000000000000000002147483648\n", 0},
      {"12 ,18\n0,0\n", 2},
      {"a,b\n0,0\n", 2},
      {"12\n", 2},
      {"12,", 2},
      {"12,18\n30\n", 2},
      {",\n", 2},
      {"-,5\n0,0\n", 2},
      {"5,0\n0\n", 2},
      {"99999999999,0\n", 2},
      {"12,18\n2147483648,6\n0,0\n", 2},
      {"6,-2147483649\n", 2},
      {"123456789012345678901234567890123456789,6\n0,0\n", 2},
  };
  for (const auto& [input, status] : cases) {
    for (const std::size_t chunk : {std::string::npos, std::size_t{1}}) {
      MemorySource source(input, chunk);
      StringSink sink;
      EXPECT_EQ(run_prompt_loop(source, sink, false), status) << "input: " << input;
    }
  }
}

TEST(PromptLoop, LongOutputArrivesWhole) {
  const Batch batch = long_batch(3000);
  for (const bool terminal : {false, true}) {
    for (const std::size_t chunk : {std::string::npos, std::size_t{4096}}) {
      MemorySource source(batch.input, chunk);
      WriteRecorder sink;
      EXPECT_EQ(run_prompt_loop(source, sink, terminal), 0);
      std::string text;
      for (const std::string& write : sink.writes()) {
        EXPECT_LE(write.size(), OutputBuffer::kCapacity);
        text += write;
      }
      EXPECT_TRUE(text == batch.output) << "terminal " << terminal << ", chunks of " << chunk;
    }
  }
}

TEST(PromptLoop, TerminalGetsEachLineAtOnce) {
  MemorySource source("12,18\n7,9\n0,0\n");
  WriteRecorder terminal;
  EXPECT_EQ(run_prompt_loop(source, terminal, true), 0);
  // All input is there at once, so only the terminal rule explains a write per
  // pass: each answer, with the prompt that follows it at once, goes out whole.
  const std::vector<std::string> expected = {kPrompt, "GCD(12,18) = 6\n\n" + kPrompt,
                                             "GCD(7,9) = 1     (relatively prime)\n\n" + kPrompt};
  EXPECT_EQ(terminal.writes(), expected);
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

// A terminal reports the end once and then waits for more, so a read after the
// end would make the user press Ctrl-D again.
TEST(PromptLoop, TheEndOfTheInputIsFinal) {
  const std::string inputs[] = {"",   "  \n",     "12,18", "12,18\n", "12,",
                                "12", "12,18\n-", "12,-",  "0,0",     "1,1\n2,2\n3,3"};
  for (const std::string& input : inputs) {
    for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, std::string::npos}) {
      MemorySource source(input, chunk);
      StringSink sink;
      run_prompt_loop(source, sink, false);
      const std::size_t data_reads =
          chunk == std::string::npos ? (input.empty() ? 0 : 1) : (input.size() + chunk - 1) / chunk;
      EXPECT_EQ(source.reads(), data_reads + 1)
          << "input \"" << input << "\" in chunks of " << chunk;
    }
  }
}

// Whichever write fails, and whether or not the writes after it would succeed,
// nothing more is written and the status is 1.
TEST(PromptLoop, NothingIsWrittenAfterAFailedWrite) {
  const Batch batch = long_batch(3000);
  for (const bool terminal : {false, true}) {
    // The writes of a run where none fails, as a reference.
    MemorySource reference_source(batch.input);
    WriteRecorder reference;
    ASSERT_EQ(run_prompt_loop(reference_source, reference, terminal), 0);
    ASSERT_GE(reference.writes().size(), 4U);
    for (const std::size_t failing :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, reference.writes().size() - 1}) {
      std::string before;
      for (std::size_t i = 0; i < failing; ++i) before += reference.writes()[i];
      for (const auto failure : {StringSink::Failure::kOnce, StringSink::Failure::kFromThenOn}) {
        MemorySource source(batch.input);
        StringSink sink(failing, failure);
        EXPECT_EQ(run_prompt_loop(source, sink, terminal), 1);
        EXPECT_EQ(sink.writes(), failing + 1) << "terminal " << terminal << ", write " << failing;
        EXPECT_TRUE(sink.text() == before) << "terminal " << terminal << ", write " << failing;
      }
    }
  }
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

// 1 wins over 2: the second input also has pairs that do not fit.
TEST(PromptLoop, FailedReadEndsWithStatus1) {
  const std::pair<std::string, std::string> cases[] = {
      {"12,18\n", kPrompt + "GCD(12,18) = 6\n\n" + kPrompt},
      {"12 18\n", kPrompt + "GCD(12,0) = 12\n\n" + kPrompt + "GCD(18,0) = 18\n\n" + kPrompt},
  };
  for (const auto& [input, output] : cases) {
    MemorySource source(input, std::string::npos, MemorySource::Ending::kError);
    StringSink sink;
    EXPECT_EQ(run_prompt_loop(source, sink, false), 1) << input;
    EXPECT_EQ(sink.text(), output);
  }
}

}  // namespace
}  // namespace gcd
