// A byte as the C++ tests print it in their expected traces: the character
// itself when it is visible ASCII, else its two hex digits in angle brackets.
//
// Rule: a negative value, the end of the input, shows as "EOF".
#ifndef GCD_TESTS_SHOW_BYTE_H_
#define GCD_TESTS_SHOW_BYTE_H_

#include <cstdio>
#include <string>

namespace gcd::test {

inline std::string show_byte(int byte) {
  if (byte < 0) return "EOF";
  if (byte > ' ' && byte < 0x7f) return std::string(1, static_cast<char>(byte));
  char hex[16];
  std::snprintf(hex, sizeof hex, "<%02x>", byte);
  return hex;
}

}  // namespace gcd::test

#endif  // GCD_TESTS_SHOW_BYTE_H_
