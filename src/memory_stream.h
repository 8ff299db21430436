// Source and Sink over memory, for running the calculator in-process in tests,
// benchmarks and fuzzers.
//
// Rule: MemorySource hands out at most `chunk` bytes per read, so that callers
// can make a buffer boundary fall anywhere in the input. It can end with an
// error instead of the end.
#ifndef GCD_MEMORY_STREAM_H_
#define GCD_MEMORY_STREAM_H_

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "byte_stream.h"

namespace gcd {

class MemorySource final : public Source {
 public:
  enum class Ending { kEnd, kError };

  explicit MemorySource(std::string_view input, std::size_t chunk = std::string_view::npos,
                        Ending ending = Ending::kEnd) noexcept
      : rest_(input), chunk_(std::max<std::size_t>(chunk, 1)), ending_(ending) {}

  std::ptrdiff_t read(std::span<char> buffer) noexcept override {
    ++reads_;
    if (rest_.empty() && ending_ == Ending::kError) return -1;
    const std::size_t n = std::min({rest_.size(), buffer.size(), chunk_});
    std::memcpy(buffer.data(), rest_.data(), n);
    rest_.remove_prefix(n);
    return static_cast<std::ptrdiff_t>(n);
  }

  std::size_t reads() const noexcept { return reads_; }

 private:
  std::string_view rest_;
  std::size_t chunk_;
  Ending ending_;
  std::size_t reads_ = 0;
};

// Appends to a string; can be told to fail a given write, and either every
// write after it or none (a passing error).
class StringSink final : public Sink {
 public:
  enum class Failure { kFromThenOn, kOnce };

  explicit StringSink(std::size_t failing_write = std::string::npos,
                      Failure failure = Failure::kFromThenOn) noexcept
      : failing_write_(failing_write), failure_(failure) {}

  bool write(std::span<const char> bytes) noexcept override {
    const std::size_t write = writes_++;
    if (write == failing_write_ || (write > failing_write_ && failure_ == Failure::kFromThenOn)) {
      return false;
    }
    text_.append(bytes.data(), bytes.size());
    return true;
  }

  const std::string& text() const noexcept { return text_; }
  std::size_t writes() const noexcept { return writes_; }

 private:
  std::string text_;
  std::size_t failing_write_;
  Failure failure_;
  std::size_t writes_ = 0;
};

// Keeps each write apart, to show where the output was handed over.
class WriteRecorder final : public Sink {
 public:
  bool write(std::span<const char> bytes) noexcept override {
    writes_.emplace_back(bytes.data(), bytes.size());
    return true;
  }

  const std::vector<std::string>& writes() const noexcept { return writes_; }

 private:
  std::vector<std::string> writes_;
};

}  // namespace gcd

#endif  // GCD_MEMORY_STREAM_H_
