// Fuzzes what gcd reports of its own reading, the records the web page words
// its notes from, against the model of the input rules (loop_model.h).
//
// The first byte picks how the input is split into reads; the rest is the
// input. Checks every pass record and the run's end against the model, that
// each read of the input was told before it was made, and that what the
// reader said it had at each wait is where the model, given only the input
// read so far, first runs out of it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "loop_model.h"
#include "memory_record.h"
#include "memory_stream.h"
#include "reading_report.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

bool same(const gcd::IntegerRead& a, const gcd::IntegerRead& b) {
  return a.conversion == b.conversion && a.from == b.from && a.to == b.to;
}

bool same(const gcd::PassRead& a, const gcd::PassRead& b) {
  return a.begin == b.begin && a.end == b.end && same(a.first, b.first) && a.comma == b.comma &&
         (!a.comma || (a.comma_at == b.comma_at && same(a.second, b.second))) &&
         a.discarded == b.discarded && a.discarded_space == b.discarded_space &&
         a.first_value == b.first_value && a.second_value == b.second_value;
}

// The most waits checked an input, spread over its reads: each costs a run
// of the model.
constexpr std::size_t kWaitsChecked = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t chunk = data[0] == 0 ? std::string_view::npos : data[0];
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

  gcd::MemorySource source(input, chunk);
  gcd::StringSink sink;
  gcd::ReadingRecord record;
  gcd::run_recorded(source, sink, false, record);
  const gcd_fuzz::Expected expected = gcd_fuzz::model(input);

  check(record.passes.size() == expected.passes.size());
  for (std::size_t i = 0; i < record.passes.size(); ++i) {
    check(same(record.passes[i], expected.passes[i]));
  }
  check(record.ends == 1 && record.end == expected.end && record.end_at == expected.end_at);

  check(record.waits.size() == source.reads());
  const std::size_t step = record.waits.size() / kWaitsChecked + 1;
  for (std::size_t i = 0; i < record.waits.size(); i += step) {
    const gcd::WaitRead& wait = record.waits[i];
    check(wait.at <= input.size());
    const gcd::WaitRead stop = gcd_fuzz::model(input.substr(0, wait.at)).stop;
    check(wait.stage == stop.stage && wait.from == stop.from && wait.at == stop.at);
    if (wait.stage >= gcd::Stage::kAfterComma) check(wait.first_value == stop.first_value);
  }
  return 0;
}
