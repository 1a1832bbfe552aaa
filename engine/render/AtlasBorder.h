#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A picture as it goes into a page of a texture atlas: inside a border `gutter` pixels wide.
// The graphics card samples a picture drawn at a fraction of a pixel, or stretched, between
// pixels, so a copy's edge takes in up to half a pixel of what lies beside it. A picture with a
// texture of its own gets its edge again there (the card repeats a texture's edge); in a page
// the border holds the same (`repeatEdges`), or nothing, for a part of a larger picture (a
// glyph of a text) whose neighbours there were clear.
struct AtlasBorder {
  // `pixels`, `pitch` bytes a row, framed: (width + 2 gutter) x (height + 2 gutter), rows in
  // order. `clear` is the border's pixel when the edges are not repeated.
  static void Framed(const uint32_t* pixels, int width, int height, int pitch, int gutter,
                     bool repeatEdges, uint32_t clear, std::vector<uint32_t>& framed);
};

}  // namespace engine
