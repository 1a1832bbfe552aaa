/*
 * Fits the design area to a screen's pixel size, giving the scale and offset its conversions use.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

namespace engine {

Letterbox Letterbox::Fit(int pixelWidth, int pixelHeight) {
  Letterbox box;
  float width = static_cast<float>(std::max(pixelWidth, 1));
  float screenHeight = static_cast<float>(std::max(pixelHeight, 1));
  box.height = ScreenLayout::HeightFor(width, screenHeight);
  // The smaller ratio keeps both sides on screen: 2160 x 1920 with height 1920 gives scale 1 and
  // 540-pixel side bars.
  box.scale = std::min(width / kDesignWidth, screenHeight / box.height);
  box.offset = {(width - kDesignWidth * box.scale) / 2,
                (screenHeight - box.height * box.scale) / 2};
  return box;
}

Rect Letterbox::Area() const {
  return ToPixels(Rect{{kDesignWidth / 2, height / 2}, {kDesignWidth, height}});
}

}  // namespace engine
