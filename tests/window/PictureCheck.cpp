/*
 * Answers colour questions about a captured picture for the tests. Points and rectangles arrive in
 * design units and go through a letterbox fitted to the picture's own size, so one set of
 * coordinates serves any resolution; counting colours reads the raw bytes directly.
 */
#include "PictureCheck.h"

#include <cstdlib>
#include <set>

#include "engine/render/Letterbox.h"

namespace window_test {

engine::Color PictureCheck::At(engine::Vec2 design) const {
  engine::Vec2 pixel = engine::Letterbox::Fit(picture_.width, picture_.height).ToPixels(design);
  return picture_.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

double PictureCheck::Share(const engine::Rect& design, engine::Color colour, int tolerance) const {
  engine::Rect pixels = engine::Letterbox::Fit(picture_.width, picture_.height).ToPixels(design);
  int matching = 0;
  int total = 0;
  for (int y = static_cast<int>(pixels.Top()); y < static_cast<int>(pixels.Bottom()); ++y) {
    for (int x = static_cast<int>(pixels.Left()); x < static_cast<int>(pixels.Right()); ++x) {
      ++total;
      if (Near(picture_.At(x, y), colour, tolerance)) ++matching;
    }
  }
  // A rectangle that covers no whole pixel step gives 0 here instead of a division by zero.
  return total == 0 ? 0 : static_cast<double>(matching) / total;
}

size_t PictureCheck::Colours() const {
  std::set<uint32_t> seen;
  // Steps four bytes a pixel and packs the first three, so pixels that differ only in the fourth
  // count as one colour.
  for (size_t i = 0; i + 3 < picture_.pixels.size(); i += 4) {
    const uint8_t* p = &picture_.pixels[i];
    seen.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
  }
  return seen.size();
}

bool PictureCheck::Near(engine::Color a, engine::Color b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

std::string PictureCheck::Describe(engine::Color colour) {
  return std::to_string(colour.r) + "," + std::to_string(colour.g) + "," + std::to_string(colour.b);
}

}  // namespace window_test
