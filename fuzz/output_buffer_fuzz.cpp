// Fuzzes the output buffer with pieces of every size, in the way the prompt
// loop uses it: room reserved for a piece, part or all of it used.
//
// The prompt loop reserves more room than an answer ever takes, so it cannot
// show a buffer that is flushed a byte too late; this target can. The first
// byte picks line buffering; then each two bytes are a piece: the room reserved
// (1 to kMaxPiece) and how much of it is used. Checks that the sink gets every
// byte in order, and that each write is at most a full buffer and, but for the
// last and those of a line-buffered buffer, one that had no room for the next
// piece.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "output_buffer.h"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

// Keeps what it is given and checks each write against the room asked for
// when it was flushed.
class CheckingSink final : public gcd::Sink {
 public:
  explicit CheckingSink(bool line_buffered) : line_buffered_(line_buffered) {}

  bool write(std::span<const char> bytes) noexcept override {
    check(!bytes.empty() && bytes.size() <= gcd::OutputBuffer::kCapacity);
    check(line_buffered_ || final_ || bytes.size() + asked_ > gcd::OutputBuffer::kCapacity);
    text_.append(bytes.data(), bytes.size());
    return true;
  }

  void asking(std::size_t n) { asked_ = n; }
  void finishing() { final_ = true; }
  const std::string& text() const { return text_; }

 private:
  bool line_buffered_;
  bool final_ = false;
  std::size_t asked_ = 0;
  std::string text_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const bool line_buffered = (data[0] & 1) != 0;
  CheckingSink sink(line_buffered);
  gcd::OutputBuffer out(sink, line_buffered);
  std::string expected;
  for (std::size_t i = 1; i + 1 < size; i += 2) {
    const std::size_t room = std::size_t{data[i]} % gcd::OutputBuffer::kMaxPiece + 1;
    const std::size_t used = std::size_t{data[i + 1]} % (room + 1);
    sink.asking(room);
    char* const to = out.reserve(room);
    // Each byte tells its place, so a lost, repeated or moved byte shows.
    for (std::size_t j = 0; j < used; ++j) {
      to[j] = static_cast<char>('a' + expected.size() % 23);
      expected += to[j];
    }
    out.commit(to + used);
    out.end_lines();
  }
  sink.finishing();
  check(out.flush());
  check(sink.text() == expected);
  return 0;
}
