// Microbenchmarks of the arithmetic, the input reader and the result line.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console_text.h"
#include "greatest_common_divisor.h"
#include "input_reader.h"
#include "memory_stream.h"
#include "pairs.h"

namespace {

using gcd::bench::Shape;

// Signed, to multiply with the signed iteration count; kPairs is the same number as a size for
// containers and make_pairs().
constexpr std::int64_t kPairCount = 4096;
constexpr auto kPairs = static_cast<std::size_t>(kPairCount);

// Lays pairs out flat: pair i sits at 2i and 2i + 1, so 4096 pairs take 8192 values. The fixed
// seed gives each run the same operands.
std::vector<std::int32_t> values(Shape shape) {
  gcd::bench::Random random(7);
  std::vector<std::int32_t> out(2 * kPairs);
  for (auto& value : out) value = gcd::bench::draw(random, shape);
  return out;
}

void BM_GreatestCommonDivisor(benchmark::State& state, Shape shape) {
  const auto pairs = values(shape);
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
      benchmark::DoNotOptimize(gcd::greatest_common_divisor(pairs[i], pairs[i + 1]));
    }
  }
  state.SetItemsProcessed(state.iterations() * kPairCount);
}
BENCHMARK_CAPTURE(BM_GreatestCommonDivisor, full, Shape::kFullRange);
BENCHMARK_CAPTURE(BM_GreatestCommonDivisor, small, Shape::kSmall);

void BM_ReadPairs(benchmark::State& state, Shape shape) {
  const std::string text = gcd::bench::make_pairs(kPairs, shape);
  for (auto _ : state) {
    // A reader stays ended once its source ends, so each pass needs a fresh one; the timing
    // therefore includes zeroing its buffer.
    gcd::MemorySource source(text);
    gcd::InputReader reader(source);
    std::int32_t first = 0;
    std::int32_t second = 0;
    // Runs to the end of the text, so the closing 0,0 is read as a pair too, though not counted
    // below.
    while (reader.read_pair(first, second) != gcd::InputReader::Pair::kEnd) {
      // Takes the line end's first byte; after CR LF, the LF left over is skipped as white space
      // by the next read.
      reader.discard_one();
      benchmark::DoNotOptimize(first);
      benchmark::DoNotOptimize(second);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPairCount);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK_CAPTURE(BM_ReadPairs, full, Shape::kFullRange);
BENCHMARK_CAPTURE(BM_ReadPairs, small, Shape::kSmall);
BENCHMARK_CAPTURE(BM_ReadPairs, typed, Shape::kTyped);

void BM_FormatResultLine(benchmark::State& state, Shape shape) {
  const auto pairs = values(shape);
  std::array<char, gcd::kMaxResultLine> line{};
  for (auto _ : state) {
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
      // A result of 1, whatever the pair's real divisor, makes every line carry the suffix.
      char* end = gcd::format_result_line(line.data(), pairs[i], pairs[i + 1], 1);
      benchmark::DoNotOptimize(end);
      // Makes the compiler treat the line's bytes as read, so the stores are not dropped.
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * kPairCount);
}
BENCHMARK_CAPTURE(BM_FormatResultLine, full, Shape::kFullRange);
BENCHMARK_CAPTURE(BM_FormatResultLine, small, Shape::kSmall);

}  // namespace

BENCHMARK_MAIN();
