// Fuzzes the arithmetic over pairs of 32-bit values drawn from the input,
// against std::gcd on 64-bit magnitudes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>

#include "greatest_common_divisor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (; size >= 8; data += 8, size -= 8) {
    std::int32_t first = 0;
    std::int32_t second = 0;
    std::memcpy(&first, data, 4);
    std::memcpy(&second, data + 4, 4);
    const auto expected = std::gcd(std::int64_t{first}, std::int64_t{second});
    if (gcd::greatest_common_divisor(first, second) != static_cast<std::uint64_t>(expected)) {
      std::abort();
    }
  }
  return 0;
}
