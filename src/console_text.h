// The calculator's fixed console texts and the result line built from them.
//
// Rule: scripts match these texts byte for byte, so they never change.
#ifndef GCD_CONSOLE_TEXT_H_
#define GCD_CONSOLE_TEXT_H_

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace gcd {

inline constexpr std::string_view kPromptLine =
    "Input two integers or zeros to terminate (separated by a comma)\n";
// Follows the result line when the pair is relatively prime.
inline constexpr std::string_view kRelativelyPrime = "     (relatively prime)";

// Widest decimal forms, sign included.
inline constexpr std::size_t kMaxInt32Chars = std::string_view("-2147483648").size();
inline constexpr std::size_t kMaxUint32Chars = std::string_view("4294967295").size();

// The longest line format_result_line() writes, with both line ends.
inline constexpr std::size_t kMaxResultLine = std::string_view("GCD(,) = ").size() +
                                              2 * kMaxInt32Chars + kMaxUint32Chars +
                                              kRelativelyPrime.size() + 2;

// Writes the result line to `out`, which has room for kMaxResultLine bytes, and
// returns the end of what it wrote. The line is "GCD(first,second) = result",
// the suffix when result is 1, and two line ends, so that an empty line comes
// before the next prompt.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters): the pair, in the order typed
inline char* format_result_line(char* out, std::int32_t first, std::int32_t second,
                                std::uint32_t result) noexcept {
  // The texts are constants, so each copy compiles to a few plain moves.
  constexpr auto put = [](char* to, std::string_view text) noexcept {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
  };
  // Each number gets the room of its widest form, so every write stays within
  // kMaxResultLine whatever to_chars does.
  out = put(out, "GCD(");
  out = std::to_chars(out, out + kMaxInt32Chars, first).ptr;
  *out++ = ',';
  out = std::to_chars(out, out + kMaxInt32Chars, second).ptr;
  out = put(out, ") = ");
  out = std::to_chars(out, out + kMaxUint32Chars, result).ptr;
  if (result == 1) out = put(out, kRelativelyPrime);
  return put(out, "\n\n");
}

// How far format_result_line_copying() may read past a text's end and write
// past its own.
inline constexpr std::size_t kCopySlack = 16;

// Whether an integer's text as read, "[sign]digits" in range, is what
// format_result_line() prints for its value: no plus sign, no leading zero and
// no "-0". `text` has two bytes to look at even when `size` is 1.
inline bool is_printed_form(const char* text, std::size_t size) noexcept {
  const char lead = text[0];
  const auto flag = [](bool condition) noexcept { return static_cast<unsigned>(condition); };
  const unsigned zero_led = flag(lead == '0') & flag(size > 1);
  const unsigned negative_zero = flag(lead == '-') & flag(text[1] == '0');
  return (flag(lead == '+') | zero_led | negative_zero) == 0U;
}

// As format_result_line(), but with the numbers' texts, each in the form that
// format_result_line() prints, copied as whole words. The texts have
// kCopySlack bytes to read from their start, and `out` kMaxResultLine +
// kCopySlack bytes of room. Lengths vary from number to number, so nothing
// here branches on them.
// NOLINTBEGIN(bugprone-easily-swappable-parameters): the pair, in the order typed
inline char* format_result_line_copying(char* out, const char* first, std::size_t first_size,
                                        const char* second, std::size_t second_size,
                                        std::uint32_t result) noexcept {
  // NOLINTEND(bugprone-easily-swappable-parameters)
  constexpr auto put = [](char* to, std::string_view text) noexcept {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
  };
  out = put(out, "GCD(");
  std::memcpy(out, first, kCopySlack);
  out += first_size;
  *out++ = ',';
  std::memcpy(out, second, kCopySlack);
  out += second_size;
  out = put(out, ") = ");
  // Most divisors have one or two digits: "d?" or "dd", of which the first
  // one or both are kept.
  constexpr std::uint32_t kTwoDigits = 100;
  if (result < kTwoDigits) {
    constexpr std::uint32_t kTen = 10;
    const bool two = result >= kTen;
    out[0] = static_cast<char>('0' + (two ? result / kTen : result));
    out[1] = static_cast<char>('0' + result % kTen);
    out += two ? 2 : 1;
  } else {
    out = std::to_chars(out, out + kMaxUint32Chars, result).ptr;
  }
  std::memcpy(out, kRelativelyPrime.data(), kRelativelyPrime.size());
  out += kRelativelyPrime.size() & (std::size_t{0} - static_cast<std::size_t>(result == 1));
  return put(out, "\n\n");
}

}  // namespace gcd

#endif  // GCD_CONSOLE_TEXT_H_
