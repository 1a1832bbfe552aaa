#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/ScreenLayout.h"

namespace engine {

// Where the portrait design area sits on a screen of any size. The area is 1080 wide and as
// tall as the screen's shape makes it, from 1920 (9:16) to 2520 (9:21) (ScreenLayout), so a
// phone of any shape in that range is filled whole; a screen outside it shows the area scaled
// to fit and centred, with bars where its shape leaves room.
struct Letterbox {
  static constexpr float kDesignWidth = ScreenLayout::kWidth;
  // The design height of a 9:16 screen, the shortest there is.
  static constexpr float kDesignHeight = ScreenLayout::kShortest;

  float scale = 1;
  Vec2 offset;                   // pixels from the screen's top left to the design area's
  float height = kDesignHeight;  // the design area's height in design units

  static Letterbox Fit(int pixelWidth, int pixelHeight);

  Vec2 ToPixels(Vec2 design) const { return offset + design * scale; }
  Vec2 ToDesign(Vec2 pixels) const { return (pixels - offset) * (1 / scale); }
  Rect ToPixels(const Rect& design) const { return {ToPixels(design.center), design.size * scale}; }
  // The design area itself, in pixels.
  Rect Area() const;
};

}  // namespace engine
