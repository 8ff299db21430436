// Decimal digits read eight bytes at a time: their count and their value
// without a branch on each digit, whose count varies from number to number
// and would often be mispredicted.
//
// Rule: scan_digit_words(p) loads bytes up to kWordRoom before and after `p`,
// so the caller's buffer must hold that much on either side.
#ifndef GCD_DIGIT_WORDS_H_
#define GCD_DIGIT_WORDS_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gcd::digit_words {

inline constexpr std::size_t kByteBits = 8;
inline constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
// Two words: the most digits scan_digit_words() takes is one fewer.
inline constexpr std::size_t kWordRoom = 2 * kWordBytes;

// The word of 8 bytes from `p` whose lowest byte is *p, on any byte order.
inline std::uint64_t load_word(const char* p) noexcept {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, p, sizeof word);
  } else {
    for (std::size_t i = 0; i < kWordBytes; ++i) {
      word |= std::uint64_t{static_cast<unsigned char>(p[i])} << (kByteBits * i);
    }
  }
  return word;
}

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kZeros = kEachByte * '0';
inline constexpr std::uint64_t kTopBits = kEachByte * 0x80;

// The top bit of each byte of `word` that is not a decimal digit. Once '0' is
// taken off, a digit's byte is below 10; below 0x80, adding 0x76 carries into
// its top bit exactly when it is 10 or more, and never into the next byte.
constexpr std::uint64_t non_digits(std::uint64_t word) noexcept {
  const std::uint64_t values = word ^ kZeros;
  constexpr std::uint64_t kLow7 = kEachByte * 0x7F;
  constexpr std::uint64_t kTenToTop = kEachByte * (0x80 - 10);
  return (((values & kLow7) + kTenToTop) | values) & kTopBits;
}

// The value of eight digit values, one a byte, the first in the lowest byte:
// neighbouring bytes are joined into two digits, then those into four, then
// eight, each by one multiplication.
constexpr std::uint32_t eight_digits(std::uint64_t values) noexcept {
  // NOLINTBEGIN(readability-magic-numbers): the places of 2, 4 and 8 digits
  values = values * 10 + (values >> 8);
  constexpr std::uint64_t kTwoDigits = 0x000000FF000000FF;
  return static_cast<std::uint32_t>(((values & kTwoDigits) * (100 + (1000000ULL << 32)) +
                                     ((values >> 16) & kTwoDigits) * (1 + (10000ULL << 32))) >>
                                    32);
  // NOLINTEND(readability-magic-numbers)
}

// A signed number's digits, as scan_digit_words() found them.
struct SignedDigits {
  const char* end = nullptr;  // nullptr when they were not taken
  bool negative = false;
  std::uint64_t magnitude = 0;
};

// Bytes before the first whose top bit is set in `mask`.
constexpr std::size_t bytes_before(std::uint64_t mask) noexcept {
  return static_cast<std::size_t>(std::countr_zero(mask)) / kByteBits;
}

// Scans "[sign]digits" at `p`. Takes nothing when there is no digit, or when
// the sign and the digits fill both words, as they may go on past them.
inline SignedDigits scan_digit_words(const char* p) noexcept {
  SignedDigits scanned;
  // Signs come and go from number to number, so they are not branched on.
  const char lead = *p;
  scanned.negative = lead == '-';
  const std::size_t sign =
      static_cast<std::size_t>(scanned.negative) | static_cast<std::size_t>(lead == '+');
  // The sign is counted as a digit and taken off after, so that finding the
  // digits' end does not wait for the sign to be read.
  const std::uint64_t low = non_digits(load_word(p)) & ~(std::uint64_t{sign} << (kByteBits - 1));
  const std::uint64_t high = non_digits(load_word(p + kWordBytes));
  const std::size_t counted = low != 0 ? bytes_before(low) : kWordBytes + bytes_before(high);
  if (counted == kWordRoom) return scanned;
  p += sign;
  const std::size_t digits = counted - sign;
  if (digits == 0) return scanned;
  scanned.end = p + digits;
  constexpr std::uint64_t kAll = ~std::uint64_t{0};
  // The word or two words that end with the last digit, with the bytes before
  // the first digit cleared: the digits stand right-aligned, leading zeros
  // before. Up to eight digits, as in most numbers but the largest, one word
  // holds them all.
  if (digits <= kWordBytes) {
    const std::uint64_t word = load_word(scanned.end - kWordBytes) ^ kZeros;
    scanned.magnitude = eight_digits(word & (kAll << (kByteBits * (kWordBytes - digits))));
    return scanned;
  }
  const char* const from = p + digits - kWordRoom;
  const std::size_t cleared = kByteBits * (kWordRoom - digits);  // 1 to 7 bytes
  const std::uint64_t first = (load_word(from) ^ kZeros) & (kAll << cleared);
  const std::uint64_t second = load_word(from + kWordBytes) ^ kZeros;
  constexpr std::uint64_t kEightDigits = 100'000'000;
  scanned.magnitude = std::uint64_t{eight_digits(first)} * kEightDigits + eight_digits(second);
  return scanned;
}

}  // namespace gcd::digit_words

#endif  // GCD_DIGIT_WORDS_H_
