#pragma once

#include <string>

#include "engine/math/Geometry.h"

namespace engine {

struct GuiStyle {
  int fontSize = 12;
  bool bold = false;
  Color color;
};

// The immediate-mode overlay drawn after the scene, in screen pixels of the window.
class Gui {
 public:
  virtual ~Gui() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // Text in a pixel rectangle, anchored top left.
  virtual void Label(int x, int y, int width, int height, const std::string& text,
                     const GuiStyle& style) = 0;
};

}  // namespace engine
