/*
 * Computes the scale and centring offset that place the design area on a screen.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int pixelWidth, int pixelHeight) {
  Letterbox box;
  float width = static_cast<float>(std::max(pixelWidth, 1));
  float height = static_cast<float>(std::max(pixelHeight, 1));
  // The smaller ratio lets both sides fit: 1080 x 2400 gives scale 1 and offset (0, 240).
  box.scale = std::min(width / kDesignWidth, height / kDesignHeight);
  box.offset = {(width - kDesignWidth * box.scale) / 2, (height - kDesignHeight * box.scale) / 2};
  return box;
}

Rect Letterbox::Area() const {
  return ToPixels(Rect{{kDesignWidth / 2, kDesignHeight / 2}, {kDesignWidth, kDesignHeight}});
}

}  // namespace engine
