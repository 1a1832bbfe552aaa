#pragma once

#include <string>

#include "engine/math/Geometry.h"

namespace engine {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

// A text label. `reversed` labels are handed their text back to front and show it the right
// way round (the idle production panel writes its text that way).
struct Label {
  std::string text;
  float fontSize = 40;
  Color color{255, 255, 255, 255};
  HAlign align = HAlign::kCenter;
  VAlign valign = VAlign::kMiddle;
  bool wrap = true;
  bool bold = false;
  bool reversed = false;

  // The text as the player reads it.
  std::string DisplayText() const;

  // `text` with its characters (not its bytes) in reverse order: what a reversed label is
  // handed so that it reads as `text`.
  static std::string Reversed(const std::string& text);
};

}  // namespace engine
