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

}  // namespace gcd

#endif  // GCD_CONSOLE_TEXT_H_
