// Writes a batch of input pairs to standard output: make_pairs COUNT full|small|typed [SEED]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "pairs.h"

int main(int argc, char** argv) {
  const auto shape = argc >= 3 ? gcd::bench::parse_shape(argv[2]) : std::nullopt;
  if (!shape) {
    std::fputs("usage: make_pairs COUNT full|small|typed [SEED]\n", stderr);
    return 2;
  }
  const auto count = std::strtoull(argv[1], nullptr, 10);
  const auto seed = argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 1ULL;
  const std::string text = gcd::bench::make_pairs(count, *shape, seed);
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
