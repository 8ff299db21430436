// The loop run in-process over memory: its output texts are covered end to end
// against the real binary; here, what only the seams show.
#include "prompt_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console_text.h"
#include "greatest_common_divisor.h"
#include "input_reader.h"
#include "memory_stream.h"
#include "output_buffer.h"
#include "reading_report.h"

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

// A report that says nothing, like NoReport, but is another type: the loop
// then takes every pass one at a time, as it does for any report.
struct OnePairAtATime : NoReport {};

struct Outcome {
  std::string output;
  int status = 0;
  bool operator==(const Outcome&) const = default;
};

template <class Report>
Outcome run_loop(const std::string& input, std::size_t chunk, Report report) {
  MemorySource source(input, chunk);
  StringSink sink;
  const int status = run_reported_prompt_loop(source, sink, false, report);
  return {sink.text(), status};
}

// One pass of a batch, and the byte discarded after it.
struct Pass {
  std::string text;
  char discarded = '\n';
};

// The pairs of a batch take from 0 to 44 divisions, so that lanes finish out
// of order; some are negative, signed or have leading zeros, all are in range;
// their divisors have one to ten digits.
const char* const kWholePairs[] = {
    "12,18",   "1836311903,1134903170",
    "-7,9",    "6,3",
    "0,5",     "-2147483648,2147483647",
    "+12,018", "5,0",
    "270,192", "1,1",
    "89,55",   "-2147483648,-2147483648",
    "-0,7",    "96,-60",
    "-012,00", "600,-1000",
};

// Every kind of byte a pair can end on: white space, a sign, the comma, a
// letter, NUL and a high byte. After a sign or a comma comes a pair, so that
// the byte not being discarded would change what follows.
constexpr char kDiscarded[] = {'\n', ' ', '\r', '\t', '\v', '\f', '-', '+', ',', 'x', '\0', '\xff'};

// What stands in place of a whole pair at some position of a batch.
const char* const kBreaks[] = {
    "0,0",                       // ends the run: nothing after it is answered
    "30",                        // a partial pass, which keeps the second value
    ",",                         // converts nothing
    "99999999999,5",             // clamped
    "12,-",                      // a sign without digits
    "1234567890123456789012,7",  // too long for the fast path, yet in range
};

// The batch path answers exactly as one pass at a time does: batches of every
// length up to past the lanes and past a batch, each broken at every position
// by 0,0, a pass that does not fit or a clamped number, with every kind of
// discarded byte, and with a read ending in every place of a pair.
TEST(PromptLoop, BatchesAnswerAsOnePairAtATime) {
  std::vector<std::size_t> lengths;
  for (std::size_t length = 1; length <= 2 * kLanes + 2; ++length) lengths.push_back(length);
  for (const std::size_t length : {prompt_loop::kBatch - 1, prompt_loop::kBatch,
                                   prompt_loop::kBatch + 1, 2 * prompt_loop::kBatch + 3}) {
    lengths.push_back(length);
  }
  const auto check = [](const std::string& input, std::size_t chunk) {
    const Outcome one = run_loop(input, chunk, OnePairAtATime{});
    const Outcome batched = run_loop(input, chunk, NoReport{});
    EXPECT_TRUE(batched == one) << "input \"" << input << "\" in chunks of " << chunk
                                << "\n  batched, status " << batched.status << ":\n"
                                << batched.output << "\n  one at a time, status " << one.status
                                << ":\n"
                                << one.output;
  };
  for (const std::size_t length : lengths) {
    std::vector<Pass> passes;
    for (std::size_t i = 0; i < length; ++i) {
      passes.push_back(
          {kWholePairs[i % std::size(kWholePairs)], kDiscarded[i % std::size(kDiscarded)]});
    }
    const auto text = [](const std::vector<Pass>& of) {
      std::string input;
      for (const Pass& pass : of) input += pass.text + pass.discarded;
      return input;
    };
    const std::string whole = text(passes);
    // Whole, then with the end of the input in the middle of the last pair and
    // right after it, where its discarded byte would be.
    check(whole, std::string::npos);
    check(whole.substr(0, whole.size() - 3), std::string::npos);
    check(whole.substr(0, whole.size() - 1), std::string::npos);
    const bool short_batch = length <= 2 * kLanes + 2;
    for (std::size_t at = 0; at < length; ++at) {
      if (!short_batch && at > 2 && at + 2 < length) continue;
      for (const char* const other : kBreaks) {
        std::vector<Pass> broken = passes;
        broken[at].text = other;
        check(text(broken), std::string::npos);
      }
      for (const char discarded : kDiscarded) {
        std::vector<Pass> changed = passes;
        changed[at].discarded = discarded;
        check(text(changed), std::string::npos);
      }
      // A read that ends in each place of pass `at`: in either integer, on
      // the comma, and right at the end of its second integer.
      std::size_t begin = 0;
      for (std::size_t i = 0; i < at; ++i) begin += passes[i].text.size() + 1;
      const std::size_t pass_size = passes[at].text.size();
      for (std::size_t end = begin + 1; end <= begin + pass_size + 1; ++end) {
        check(whole, end);
      }
    }
  }
}

}  // namespace
}  // namespace gcd
