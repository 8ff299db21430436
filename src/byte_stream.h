// The two ends the calculator talks through: a Source of input bytes and a Sink
// for output bytes. The program wires them to file descriptors; tests and fuzzers
// wire them to memory.
//
// Rule: a Source reports its end once with 0 and an error with a negative value;
// a Sink takes all of the bytes or reports failure.
#ifndef GCD_BYTE_STREAM_H_
#define GCD_BYTE_STREAM_H_

#include <cstddef>
#include <span>

namespace gcd {

class Source {
 public:
  virtual ~Source() = default;
  // Fills a prefix of `buffer`, waiting if need be. Returns the number of bytes
  // read (at least 1), 0 at the end of the input, or a negative value on error.
  virtual std::ptrdiff_t read(std::span<char> buffer) noexcept = 0;
};

class Sink {
 public:
  virtual ~Sink() = default;
  // Writes all of `bytes`; false if that failed.
  virtual bool write(std::span<const char> bytes) noexcept = 0;
};

}  // namespace gcd

#endif  // GCD_BYTE_STREAM_H_
