#pragma once

#include "engine/math/Geometry.h"

namespace engine {

// Where the portrait design area (1080 x 1920) sits on a screen of any size: scaled to fit
// whole and centred, with bars where the screen's shape leaves room.
struct Letterbox {
  static constexpr float kDesignWidth = 1080;
  static constexpr float kDesignHeight = 1920;

  float scale = 1;
  Vec2 offset;  // pixels from the screen's top left to the design area's

  static Letterbox Fit(int pixelWidth, int pixelHeight);

  Vec2 ToPixels(Vec2 design) const { return offset + design * scale; }
  Vec2 ToDesign(Vec2 pixels) const { return (pixels - offset) * (1 / scale); }
  Rect ToPixels(const Rect& design) const { return {ToPixels(design.center), design.size * scale}; }
  // The design area itself, in pixels.
  Rect Area() const;
};

}  // namespace engine
