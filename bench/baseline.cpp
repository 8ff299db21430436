// The yardstick for gcd's speed: the plain stdio loop a programmer writes first,
// with the same texts and arithmetic. Its output matches gcd's on well-formed
// batches. Never installed.
#include <cstdio>

#include "greatest_common_divisor.h"

int main() {
  int first = 0;
  int second = 0;
  for (;;) {
    std::printf("Input two integers or zeros to terminate (separated by a comma)\n");
    if (std::scanf("%d,%d", &first, &second) == EOF) break;
    std::getchar();
    if (first == 0 && second == 0) break;
    const unsigned result = gcd::greatest_common_divisor(first, second);
    std::printf("GCD(%d,%d) = %u", first, second, result);
    if (result == 1) std::printf("     (relatively prime)");
    std::printf("\n\n");
  }
  return 0;
}
