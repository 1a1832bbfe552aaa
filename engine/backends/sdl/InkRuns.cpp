#include "engine/backends/sdl/InkRuns.h"

namespace engine {

namespace {

// Shorter transparent gaps are blended over rather than starting a new run, and shorter
// opaque stretches blended rather than copied: a run of its own costs more than the pixels.
constexpr int kShortestGap = 4;
constexpr int kShortestBlock = 8;
// One colour over this many pixels is blended as one.
constexpr int kShortestFlat = 16;

uint32_t AlphaOf(uint32_t pixel) {
  return pixel >> 24;
}

// The runs of one row, gathered left to right.
class RowCutter {
 public:
  explicit RowCutter(std::vector<InkRuns::Run>& runs) : runs_(runs) {}

  void Blend(int start, int end) {
    if (blendStart_ < 0) blendStart_ = start;
    blendEnd_ = end;
  }
  // A stretch of its own, `kind` a whole.
  void Whole(int start, int end, InkRuns::Kind kind) {
    Close();
    runs_.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(end), kind});
  }
  // What is blended so far ends where it ends.
  void Close() {
    if (blendStart_ < 0) return;
    runs_.push_back(
        {static_cast<uint16_t>(blendStart_), static_cast<uint16_t>(blendEnd_), InkRuns::kBlended});
    blendStart_ = -1;
  }

 private:
  std::vector<InkRuns::Run>& runs_;
  int blendStart_ = -1;
  int blendEnd_ = 0;
};

}  // namespace

InkRuns InkRuns::Of(const uint32_t* pixels, int width, int height, int pitch) {
  InkRuns result;
  if (width <= 0 || width > kMaxWidth || height <= 0) return result;
  result.rows_.reserve(static_cast<size_t>(height) + 1);
  for (int y = 0; y < height; ++y) {
    const uint32_t* row = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    RowCutter cutter(result.runs_);
    int x = 0;
    while (x < width) {
      int start = x;
      uint32_t alpha = AlphaOf(row[x]);
      if (alpha == 0) {
        while (x < width && AlphaOf(row[x]) == 0)
          ++x;
        // A short gap inside the ink is blended over with what lies either side of it.
        if (x - start >= kShortestGap || x == width) cutter.Close();
      } else if (alpha == 255) {
        while (x < width && AlphaOf(row[x]) == 255)
          ++x;
        if (x - start >= kShortestBlock) {
          cutter.Whole(start, x, kOpaque);
        } else {
          cutter.Blend(start, x);
        }
      } else {
        // Partly transparent: a stretch of one colour at a time.
        while (x < width && row[x] == row[start])
          ++x;
        if (x - start >= kShortestFlat) {
          cutter.Whole(start, x, kFlat);
        } else {
          cutter.Blend(start, x);
        }
      }
    }
    cutter.Close();
    result.rows_.push_back(static_cast<uint32_t>(result.runs_.size()));
  }
  result.runs_.shrink_to_fit();
  return result;
}

}  // namespace engine
