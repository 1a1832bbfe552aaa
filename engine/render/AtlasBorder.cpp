/*
 * Copies a picture into the middle of a buffer filled with `clear`, then, if edges repeat, spreads
 * its outermost pixels over the border, sideways first and up and down last.
 */
#include "engine/render/AtlasBorder.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void AtlasBorder::Framed(const uint32_t* pixels, int width, int height, int pitch, int gutter,
                         bool repeatEdges, uint32_t clear, std::vector<uint32_t>& framed) {
  int w = width + 2 * gutter;
  int h = height + 2 * gutter;
  framed.assign(static_cast<size_t>(w) * static_cast<size_t>(h), clear);
  auto row = [&](int y) { return framed.begin() + static_cast<ptrdiff_t>(y) * w; };
  for (int y = 0; y < height; ++y) {
    // `pitch` counts bytes, so the row's start is found on a byte pointer.
    const auto* from =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) + y * pitch);
    auto to = row(y + gutter) + gutter;
    std::copy(from, from + width, to);
    if (repeatEdges) {
      std::fill(to - gutter, to, from[0]);
      std::fill(to + width, to + width + gutter, from[width - 1]);
    }
  }
  if (!repeatEdges || height <= 0) return;
  // The first and last rows, corners included, again above and below.
  for (int y = 0; y < gutter; ++y) {
    // These rows already have their side borders, which fills the corners. With gutter 2 and
    // height 3, row 2 goes to rows 0 and 1, row 4 to 5 and 6.
    std::copy(row(gutter), row(gutter) + w, row(y));
    std::copy(row(gutter + height - 1), row(gutter + height - 1) + w, row(gutter + height + y));
  }
}

}  // namespace engine
