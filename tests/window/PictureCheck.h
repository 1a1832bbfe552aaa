#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/Picture.h"

namespace window_test {

// Looks at a screen picture in design units, whatever its pixel size.
class PictureCheck {
 public:
  explicit PictureCheck(const engine::Picture& picture) : picture_(picture) {}

  // The colour at a design point.
  engine::Color At(engine::Vec2 design) const;
  // The share of the pixels in a design rectangle within `tolerance` of a colour (each channel).
  double Share(const engine::Rect& design, engine::Color colour, int tolerance) const;
  // How many different colours the picture has (a blank one has one).
  size_t Colours() const;

  static bool Near(engine::Color a, engine::Color b, int tolerance);
  static std::string Describe(engine::Color colour);

 private:
  const engine::Picture& picture_;
};

}  // namespace window_test
