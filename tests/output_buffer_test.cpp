#include "output_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gcd {
namespace {

class Recorder final : public Sink {
 public:
  std::vector<std::string> writes;
  bool write(std::span<const char> bytes) noexcept override {
    writes.emplace_back(bytes.data(), bytes.size());
    return true;
  }
};

// Pieces of every size up to the largest, over several buffers: the bytes
// arrive whole and in order, in full buffers, whether the pieces fill a buffer
// exactly or not.
TEST(OutputBuffer, PiecesFillWholeBuffers) {
  const std::vector<std::size_t> patterns[] = {
      {OutputBuffer::kMaxPiece},              // fills the buffer exactly
      {1},                                    // likewise, a byte at a time
      {OutputBuffer::kMaxPiece - 1, 3, 200},  // odd sizes
      {OutputBuffer::kMaxPiece, 1, 77, 2, 255},
  };
  for (const auto& sizes : patterns) {
    Recorder sink;
    OutputBuffer out(sink, false);
    std::string expected;
    for (std::size_t i = 0; expected.size() < 3 * OutputBuffer::kCapacity + 100; ++i) {
      // Each byte tells its place, so a lost, repeated or moved byte shows.
      std::string piece;
      for (std::size_t j = 0; j < sizes[i % sizes.size()]; ++j) {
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
    for (std::size_t i = 0; i < sink.writes.size(); ++i) {
      const std::size_t size = sink.writes[i].size();
      EXPECT_LE(size, OutputBuffer::kCapacity);
      // Every write but the last is a buffer that had no room for the next piece.
      if (i + 1 < sink.writes.size()) {
        EXPECT_GT(size, OutputBuffer::kCapacity - OutputBuffer::kMaxPiece);
      }
      text += sink.writes[i];
    }
    EXPECT_TRUE(text == expected) << "pieces of " << sizes.front() << " bytes first";
  }
}

}  // namespace
}  // namespace gcd
