#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Each row of a picture cut into the stretches a copy treats alike, worked out once when the
// picture is made: fully transparent stretches are left out, long fully opaque ones are copied
// as blocks, long ones of one partly transparent colour (a shade, a band of a gradient) are
// blended as that one colour, and the rest (edges, shading, short gaps and specks) is blended
// pixel by pixel. Most of a sprite is flat opaque colour with a soft edge, so most of its
// pixels need no blending at all.
class InkRuns {
 public:
  // The widest picture whose rows are cut; wider ones are blended whole.
  static constexpr int kMaxWidth = 16383;

  enum Kind : uint16_t {
    kBlended = 0,
    kOpaque = 1,  // every pixel fully opaque
    kFlat = 2,    // every pixel the same, partly transparent
  };
  // Pixels [start, end) of a row.
  struct Run {
    uint16_t start;
    uint16_t end : 14;
    uint16_t kind : 2;
  };

  // `pixels` of 32-bit pixels whose top byte is alpha, `pitch` pixels from one row to the next.
  static InkRuns Of(const uint32_t* pixels, int width, int height, int pitch);

  int Height() const { return static_cast<int>(rows_.size()) - 1; }
  // The runs of row `y`, left to right.
  const Run* RowBegin(int y) const { return runs_.data() + rows_[static_cast<size_t>(y)]; }
  const Run* RowEnd(int y) const { return runs_.data() + rows_[static_cast<size_t>(y) + 1]; }
  size_t Bytes() const {
    return rows_.capacity() * sizeof(uint32_t) + runs_.capacity() * sizeof(Run);
  }

 private:
  std::vector<uint32_t> rows_{0};  // where each row's runs begin, and where the last one's end
  std::vector<Run> runs_;
};

}  // namespace engine
