#include "output_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_stream.h"

namespace gcd {
namespace {

// Pieces over several buffers arrive whole and in order, in full buffers,
// whether they fill a buffer exactly or leave it short by a few bytes.
TEST(OutputBuffer, PiecesFillWholeBuffers) {
  struct Pattern {
    std::size_t first;  // the first piece's size
    std::size_t then;   // every later piece's
  };
  constexpr std::size_t kMax = OutputBuffer::kMaxPiece;
  const Pattern patterns[] = {
      {kMax, kMax},      // fills the buffer exactly
      {1, kMax},         // leaves room for one byte less than the next piece
      {kMax - 1, kMax},  // leaves room for one byte
      {1, 1},           {100, 77},
  };
  for (const Pattern& pattern : patterns) {
    WriteRecorder sink;
    OutputBuffer out(sink, false);
    std::string expected;
    for (std::size_t i = 0; expected.size() < 3 * OutputBuffer::kCapacity + 100; ++i) {
      // Each byte tells its place, so a lost, repeated or moved byte shows.
      std::string piece;
      for (std::size_t j = 0; j < (i == 0 ? pattern.first : pattern.then); ++j) {
        piece += static_cast<char>('a' + (expected.size() + j) % 23);
      }
      expected += piece;
      if (i % 2 == 0) {
        out.append(piece);
      } else {
        char* const to = out.reserve(piece.size());
        piece.copy(to, piece.size());
        out.commit(to + piece.size());
      }
    }
    EXPECT_TRUE(out.flush());
    std::string text;
    for (std::size_t i = 0; i < sink.writes().size(); ++i) {
      const std::size_t size = sink.writes()[i].size();
      EXPECT_LE(size, OutputBuffer::kCapacity);
      // Every write but the last is a buffer that had no room for the next piece.
      const bool last = i + 1 == sink.writes().size();
      EXPECT_TRUE(last || size + pattern.then > OutputBuffer::kCapacity) << "write of " << size;
      text += sink.writes()[i];
    }
    EXPECT_TRUE(text == expected) << "pieces of " << pattern.first << ", then " << pattern.then;
  }
}

}  // namespace
}  // namespace gcd
