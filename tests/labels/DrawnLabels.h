#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backends/sdl/SdlCanvas.h"
#include "engine/math/Geometry.h"

namespace labels_test {

// A label as the window host draws it: the box round the ink of its text on the screen, in
// design units. It is found from a picture in which every image is left out and every label
// is drawn in a colour of its own, so the box is what the renderer really drew, wrapped, laid
// out and cut by the lists it scrolls in, exactly as on a phone.
struct DrawnLabel {
  const engine::Node* node = nullptr;
  engine::Rect ink;
  bool drawn = false;  // some of its ink is on the picture
  // It may draw nowhere: it scrolls in a list, which cuts it off at its edges, or it fades.
  bool inList = false;
  std::string Describe() const;
};

// The labels of the objects `inView` picks (shown, with a text and not see-through), drawn on
// `canvas` as they are now. The canvas is 1080 wide, one design unit a pixel.
std::vector<DrawnLabel> DrawLabels(engine::Engine& engine, engine::SdlCanvas& canvas,
                                   const std::function<bool(const engine::Node&)>& inView);

// What is wrong with where they lie: a label cut by the screen's edge, one that draws nowhere
// outside a list, two whose ink overlaps.
std::vector<std::string> PlaceFaults(const std::vector<DrawnLabel>& labels, float screenHeight);

}  // namespace labels_test
