// gcd's report of its reading kept in memory for the tests and the fuzz
// targets. It holds every pass, every wait and the run's end, as the page is
// told them.
//
// Rule: a ReadingRecord must outlive the run that records into it; each run
// records into a fresh one.
#ifndef GCD_MEMORY_RECORD_H_
#define GCD_MEMORY_RECORD_H_

#include <cstdint>
#include <optional>
#include <vector>

#include "byte_stream.h"
#include "prompt_loop.h"
#include "reading_report.h"
#include "record_maker.h"

namespace gcd {

struct ReadingRecord {
  std::vector<PassRead> passes;
  std::vector<WaitRead> waits;
  std::optional<RunEnd> end;
  std::uint64_t end_at = 0;
  int ends = 0;  // how many times the end was reported
};

// The handle a RecordMaker hands its records to.
class RecordTo {
 public:
  explicit RecordTo(ReadingRecord& record) noexcept : record_(&record) {}
  void pass(const PassRead& read) { record_->passes.push_back(read); }
  void waiting(const WaitRead& wait) { record_->waits.push_back(wait); }
  void ended(RunEnd end, std::uint64_t at) noexcept {
    record_->end = end;
    record_->end_at = at;
    ++record_->ends;
  }

 private:
  ReadingRecord* record_;
};

// The prompt loop, its reading recorded into `record`; returns the exit status.
inline int run_recorded(Source& input, Sink& output, bool output_is_terminal,
                        ReadingRecord& record) {
  return run_reported_prompt_loop(input, output, output_is_terminal,
                                  RecordMaker<RecordTo>(RecordTo(record)));
}

}  // namespace gcd

#endif  // GCD_MEMORY_RECORD_H_
