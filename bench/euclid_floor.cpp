// The floor under gcd's time: Euclid's remainder method alone on pairs parsed
// before the clock starts, plus moving as many bytes as gcd writes, in the
// output buffer's pieces, to standard output.
//
//   euclid_floor one|lanes OUTPUT_BYTES < batch
//
// `one` takes the pairs one at a time, `lanes` steps kLanes pairs together.
// Rule: it prints "SETUP SUM" on standard error: the seconds it spent reading
// and parsing, which bench/run takes off its whole time, so that both the floor
// and gcd carry a process's start and end; and the sum of the divisors, which
// must be the same in both modes.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console_text.h"
#include "fd_stream.h"
#include "greatest_common_divisor.h"
#include "output_buffer.h"

namespace {

std::string read_all(gcd::Source& source) {
  std::string text;
  std::vector<char> piece(std::size_t{1} << 16);
  for (std::ptrdiff_t n = 0; (n = source.read(piece)) > 0;) {
    text.append(piece.data(), static_cast<std::size_t>(n));
  }
  return text;
}

// The batch's pairs up to 0,0: "[blanks][+|-]digits,[blanks][+|-]digits" and a
// line end, as bench/pairs.h writes them.
void parse(const std::string& text, std::vector<std::int32_t>& firsts,
           std::vector<std::int32_t>& seconds) {
  const char* p = text.c_str();
  const auto integer = [&p] {
    while (*p == ' ' || *p == '\r' || *p == '\n') ++p;
    if (*p == '+') ++p;
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    p = end;
    return static_cast<std::int32_t>(value);
  };
  for (;;) {
    const char* const begin = p;
    const std::int32_t first = integer();
    if (p == begin || *p != ',') return;
    ++p;
    const std::int32_t second = integer();
    if (first == 0 && second == 0) return;
    firsts.push_back(first);
    seconds.push_back(second);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  const std::string_view mode = argc == 3 ? argv[1] : "";
  if (mode != "one" && mode != "lanes") {
    std::fputs("usage: euclid_floor one|lanes OUTPUT_BYTES < batch\n", stderr);
    return 2;
  }
  const auto output_bytes = std::strtoull(argv[2], nullptr, 10);
  gcd::FdSource input(gcd::kStandardInput);
  std::vector<std::int32_t> firsts;
  std::vector<std::int32_t> seconds;
  parse(read_all(input), firsts, seconds);
  std::vector<std::uint32_t> results(firsts.size());
  // The bytes moved: a piece of gcd's own text, over and over.
  const std::string_view prompt = gcd::kPromptLine;
  std::vector<char> text(gcd::OutputBuffer::kMaxPiece);
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = prompt[i % prompt.size()];
  const auto timed = std::chrono::steady_clock::now();

  if (mode == "one") {
    for (std::size_t i = 0; i < firsts.size(); ++i) {
      results[i] = gcd::greatest_common_divisor(firsts[i], seconds[i]);
    }
  } else {
    gcd::greatest_common_divisors(firsts.data(), seconds.data(), results.data(), firsts.size());
  }
  gcd::FdSink output(gcd::kStandardOutput);
  gcd::OutputBuffer out(output, false);
  // An answer's worth at a time, as gcd appends them.
  constexpr std::size_t kPiece = 80;
  for (std::uint64_t left = output_bytes; left != 0;) {
    const std::size_t n = left < kPiece ? static_cast<std::size_t>(left) : kPiece;
    out.append({text.data() + left % kPiece, n});
    left -= n;
  }
  const bool written = out.flush();

  std::uint64_t sum = 0;
  for (const std::uint32_t result : results) sum += result;
  const std::chrono::duration<double> setup = timed - start;
  std::fprintf(stderr, "%.6f %llu\n", setup.count(), static_cast<unsigned long long>(sum));
  return written ? 0 : 1;
}
