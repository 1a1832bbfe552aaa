#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

// A screen picture as plain pixels: rows from the top, four bytes (r, g, b, a) a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Color At(int x, int y) const {
    const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace engine
