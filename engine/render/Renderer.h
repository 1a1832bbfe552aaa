#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

// What the scene asks a host to draw, in design units (1080 x 1920), back to front.
struct ImageDraw {
  Rect rect;
  float rotation = 0;  // degrees clockwise about the centre
  Sprite sprite;
  Color color;
  FillMethod fillMethod = FillMethod::kNone;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
};

struct TextDraw {
  Rect rect;
  std::string text;
  float fontSize = 40;
  Color color;
  HAlign align = HAlign::kCenter;
  VAlign valign = VAlign::kMiddle;
  bool wrap = true;
  bool bold = false;
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void DrawImage(const ImageDraw& image) = 0;
  virtual void DrawText(const TextDraw& text) = 0;
  // Clips what follows to the rectangle (nested clips intersect) until the matching pop.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;
  // Whether the image, drawn outside every clip, would hide the whole picture (an opaque
  // picture over all of it, as a room's background or the loading overlay is): what was to be
  // drawn under it then need not be drawn, nor its pictures made. Answering false is always
  // right.
  virtual bool Covers(const ImageDraw& /*image*/) { return false; }
};

}  // namespace engine
