// What gcd reports of its own reading, pass by pass, on the inputs that
// surprise and the worked cases: the records the page words its notes from.
// Each input is read whole and a byte at a time, which must report alike.
#include "reading_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "memory_record.h"
#include "memory_stream.h"
#include "show_byte.h"

namespace gcd {
namespace {

using namespace std::string_literals;

// The names of the enums' values, each by a switch without a default: a value
// added to an enum fails the build (-Wswitch, an error here) until it is named.
const char* name(Conversion conversion) {
  switch (conversion) {
    case Conversion::kNone:
      return "-";
    case Conversion::kInRange:
      return "=";
    case Conversion::kClamped:
      return "!";
  }
  return "?";  // not reached: the switch names every value
}

const char* name(RunEnd end) {
  switch (end) {
    case RunEnd::kZeros:
      return "zeros";
    case RunEnd::kEndOfInput:
      return "end of input";
    case RunEnd::kReadFailed:
      return "read failed";
    case RunEnd::kWriteFailed:
      return "write failed";
  }
  return "?";
}

const char* name(Stage stage) {
  switch (stage) {
    case Stage::kBetweenPairs:
      return "between";
    case Stage::kFirstSign:
      return "first-sign";
    case Stage::kFirstDigits:
      return "first-digits";
    case Stage::kAfterFirst:
      return "after-first";
    case Stage::kAfterComma:
      return "after-comma";
    case Stage::kSecondSign:
      return "second-sign";
    case Stage::kSecondDigits:
      return "second-digits";
    case Stage::kAfterSecond:
      return "after-second";
  }
  return "?";
}

std::string range(const IntegerRead& integer) {
  std::ostringstream text;
  text << name(integer.conversion) << '[' << integer.from << ',' << integer.to << ')';
  return text.str();
}

// "begin-end first [,@comma second] discarded[ space] = first,second".
std::string shown(const PassRead& pass) {
  std::ostringstream text;
  text << pass.begin << '-' << pass.end << ' ' << range(pass.first);
  if (pass.comma) text << " ,@" << pass.comma_at << ' ' << range(pass.second);
  text << ' ' << test::show_byte(pass.discarded) << (pass.discarded_space ? " space" : "") << " = "
       << pass.first_value << ',' << pass.second_value;
  return text.str();
}

std::string shown(RunEnd end, std::uint64_t at) {
  return std::string(name(end)) + "@" + std::to_string(at);
}

// Every pass, then the end, one a line.
std::string report(const ReadingRecord& record) {
  std::string text;
  for (const PassRead& pass : record.passes) text += shown(pass) + "\n";
  if (record.ends != 1 || !record.end)
    return text + "ended " + std::to_string(record.ends) + " times";
  return text + shown(*record.end, record.end_at);
}

std::string run(const std::string& input, std::size_t chunk,
                MemorySource::Ending ending = MemorySource::Ending::kEnd,
                std::size_t failing_write = std::string::npos) {
  MemorySource source(input, chunk, ending);
  StringSink sink(failing_write);
  ReadingRecord record;
  run_recorded(source, sink, false, record);
  return report(record);
}

struct Case {
  std::string input;
  std::vector<std::string> lines;  // the report
};

TEST(ReadingReport, EachPassOnTheInputsThatSurprise) {
  const Case cases[] = {
      {"12,18\n0,0\n",
       {"0-6 =[0,2) ,@2 =[3,5) <0a> space = 12,18", "6-10 =[6,7) ,@7 =[8,9) <0a> space = 0,0",
        "zeros@10"}},
      // Nothing is a number: both keep their starting 0, and 0,0 ends gcd.
      {"abc", {"0-1 -[0,0) a = 0,0", "zeros@1"}},
      {"- 5,10\n", {"0-2 -[0,1) <20> space = 0,0", "zeros@2"}},
      {"12,18\nquit\n",
       {"0-6 =[0,2) ,@2 =[3,5) <0a> space = 12,18", "6-7 -[6,6) q = 12,18", "7-8 -[7,7) u = 12,18",
        "8-9 -[8,8) i = 12,18", "9-10 -[9,9) t = 12,18", "end of input@11"}},
      {"12 18", {"0-3 =[0,2) <20> space = 12,0", "3-5 =[3,5) EOF = 18,0", "end of input@5"}},
      {"1.5,3\n",
       {"0-2 =[0,1) . = 1,0", "2-6 =[2,3) ,@3 =[4,5) <0a> space = 5,3", "end of input@6"}},
      {"12,18\na,b\n",
       {"0-6 =[0,2) ,@2 =[3,5) <0a> space = 12,18", "6-7 -[6,6) a = 12,18", "7-8 -[7,7) , = 12,18",
        "8-9 -[8,8) b = 12,18", "end of input@10"}},
      {"12 ,18\n",
       {"0-3 =[0,2) <20> space = 12,0", "3-4 -[3,3) , = 12,0", "4-7 =[4,6) <0a> space = 18,0",
        "end of input@7"}},
      // Clamped, and the exact ends of the range, however typed.
      {"99999999999,-99999999999\n",
       {"0-25 ![0,11) ,@11 ![12,24) <0a> space = 2147483647,-2147483648", "end of input@25"}},
      {"+02147483647,-02147483648\n",
       {"0-26 =[0,12) ,@12 =[13,25) <0a> space = 2147483647,-2147483648", "end of input@26"}},
      {"2147483648,-2147483649\n",
       {"0-23 ![0,10) ,@10 ![11,22) <0a> space = 2147483647,-2147483648", "end of input@23"}},
      {"123456789012345678901234567890,6\n",
       {"0-33 ![0,30) ,@30 =[31,32) <0a> space = 2147483647,6", "end of input@33"}},
      // White space after the comma, empty lines and CR LF.
      {"12,\n\n  18\n+012,-0018 7,9\r\n",
       {"0-10 =[0,2) ,@2 =[7,9) <0a> space = 12,18",
        "10-21 =[10,14) ,@14 =[15,20) <20> space = 12,-18",
        "21-25 =[21,22) ,@22 =[23,24) <0d> space = 7,9", "end of input@26"}},
      {"12,-x\n", {"0-5 =[0,2) ,@2 -[3,4) x = 12,0", "end of input@6"}},
      {"12,18,24\n",
       {"0-6 =[0,2) ,@2 =[3,5) , = 12,18", "6-9 =[6,8) <0a> space = 24,18", "end of input@9"}},
      {"1,071,462\n",
       {"0-6 =[0,1) ,@1 =[2,5) , = 1,71", "6-10 =[6,9) <0a> space = 462,71", "end of input@10"}},
      {"12,", {"0-3 =[0,2) ,@2 -[3,3) EOF = 12,0", "end of input@3"}},
      {"12,18", {"0-5 =[0,2) ,@2 =[3,5) EOF = 12,18", "end of input@5"}},
      {"", {"end of input@0"}},
      {" \n\t", {"end of input@3"}},
      // A character of two bytes is two passes' discarded bytes.
      {"12,18\xc3\xa9\n",
       {"0-6 =[0,2) ,@2 =[3,5) <c3> = 12,18", "6-7 -[6,6) <a9> = 12,18", "end of input@8"}},
      {"12,18\n\0"s,
       {"0-6 =[0,2) ,@2 =[3,5) <0a> space = 12,18", "6-7 -[6,6) <00> = 12,18", "end of input@7"}},
      {"0,0 5,5", {"0-4 =[0,1) ,@1 =[2,3) <20> space = 0,0", "zeros@4"}},
      {"5,0\n0\n",
       {"0-4 =[0,1) ,@1 =[2,3) <0a> space = 5,0", "4-6 =[4,5) <0a> space = 0,0", "zeros@6"}},
      {"-,5\n", {"0-2 -[0,1) , = 0,0", "zeros@2"}},
  };
  for (const Case& c : cases) {
    std::string expected;
    for (const std::string& line : c.lines) expected += (expected.empty() ? "" : "\n") + line;
    for (const std::size_t chunk : {std::string::npos, std::size_t{1}, std::size_t{3}}) {
      EXPECT_EQ(run(c.input, chunk), expected) << "input: " << c.input << ", chunks of " << chunk;
    }
  }
}

TEST(ReadingReport, HowTheRunEnded) {
  EXPECT_EQ(run("12,18\n", 4, MemorySource::Ending::kError),
            "0-6 =[0,2) ,@2 =[3,5) <0a> space = 12,18\nread failed@6");
  // The first write is the prompt: nothing is read after it fails.
  EXPECT_EQ(run("12,18\n", std::string::npos, MemorySource::Ending::kEnd, 0), "write failed@0");
}

std::string waits(const std::string& input) {
  MemorySource source(input, 1);
  StringSink sink;
  ReadingRecord record;
  run_recorded(source, sink, false, record);
  std::string text;
  for (const WaitRead& wait : record.waits) {
    text += std::string(text.empty() ? "" : " | ") + name(wait.stage) + " " +
            std::to_string(wait.from) + "@" + std::to_string(wait.at);
    if (wait.stage >= Stage::kAfterComma) text += " (" + std::to_string(wait.first_value) + ")";
  }
  // Every read of the input is told before it is made.
  return text + (record.waits.size() == source.reads() ? "" : " | a read not told");
}

TEST(ReadingReport, WhatTheReaderHasAtEachWait) {
  EXPECT_EQ(waits("12,18\n"),
            "between 0@0 | first-digits 0@1 | first-digits 0@2 | after-comma 3@3 (12) | "
            "second-digits 3@4 (12) | second-digits 3@5 (12) | between 6@6");
  EXPECT_EQ(waits("-5,+\n\n"),
            "between 0@0 | first-sign 0@1 | first-digits 0@2 | after-comma 3@3 (-5) | "
            "second-sign 3@4 (-5) | between 5@5 | between 5@6");
  EXPECT_EQ(waits(" \n7"), "between 0@0 | between 0@1 | between 0@2 | first-digits 2@3");
}

}  // namespace
}  // namespace gcd
