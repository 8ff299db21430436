// Fuzzes the whole calculator over arbitrary input bytes, in-process.
//
// The first byte picks how the input is split into reads and whether the output
// is a terminal; the rest is the input. The fuzz build's buffers are a few dozen
// bytes, so short inputs cross their edges many times. Checks that the loop
// ends, that its output is exactly prompts and well-formed, correct answers, and
// that output and exit status match a byte-at-a-time model of the input rules
// written independently of the program (loop_model.h).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>

#include "console_text.h"
#include "loop_model.h"
#include "memory_stream.h"
#include "prompt_loop.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// A canonical decimal: optional '-', no leading zeros, no "-0"; within int64.
std::optional<std::int64_t> parse_decimal(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 10 || (text[0] == '0' && (text.size() > 1 || negative))) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// Checks every answer in `output`: P, then any number of "answer P".
void check_output(std::string_view output, std::size_t input_size) {
  const std::string_view prompt = gcd::kPromptLine;
  std::size_t prompts = 0;
  for (;;) {
    check(output.substr(0, prompt.size()) == prompt);
    output.remove_prefix(prompt.size());
    ++prompts;
    if (output.empty()) break;
    // "GCD(a,b) = g" [suffix] "\n\n"
    check(output.substr(0, 4) == "GCD(");
    const std::size_t comma = output.find(',');
    const std::size_t close = output.find(") = ");
    const std::size_t line_end = output.find('\n');
    check(comma != std::string_view::npos && close != std::string_view::npos &&
          line_end != std::string_view::npos && comma < close && close < line_end);
    const auto first = parse_decimal(output.substr(4, comma - 4));
    const auto second = parse_decimal(output.substr(comma + 1, close - comma - 1));
    std::string_view tail = output.substr(close + 4, line_end - close - 4);
    const bool coprime = tail.ends_with(gcd::kRelativelyPrime);
    if (coprime) tail.remove_suffix(gcd::kRelativelyPrime.size());
    const auto result = parse_decimal(tail);
    check(first && second && result);
    check(*first >= INT32_MIN && *first <= INT32_MAX && *second >= INT32_MIN &&
          *second <= INT32_MAX);
    check(*first != 0 || *second != 0);
    check(*result == std::gcd(*first, *second));
    check(coprime == (*result == 1));
    check(output.substr(line_end, 2) == "\n\n");
    output.remove_prefix(line_end + 2);
  }
  // Every pass but the last consumes at least one byte.
  check(prompts <= input_size + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t chunk = (data[0] & 0x7f) == 0 ? std::string_view::npos : (data[0] & 0x7f);
  const bool terminal = (data[0] & 0x80) != 0;
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

  gcd::MemorySource source(input, chunk);
  gcd::StringSink sink;
  const int status = gcd::run_prompt_loop(source, sink, terminal);
  check_output(sink.text(), input.size());
  const gcd_fuzz::Expected expected = gcd_fuzz::model(input);
  check(sink.text() == expected.output);
  check(status == expected.status);
  return 0;
}
