#pragma once

#include <string>

#include "engine/math/Geometry.h"
#include "engine/render/StillLayer.h"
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
  // While a clip grows or shrinks the object: its largest size in the clip over its size now.
  // A renderer may make the picture once at that size and scale it as it moves.
  Vec2 motion{1, 1};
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
  // As ImageDraw::motion, for the text's height: the text may be laid out once at
  // `fontSize * motion` and `rect.size * motion`, and scaled to its place.
  float motion = 1;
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
  // What a covering image hides this frame (the room under the loading overlay), which will
  // show once it goes: a renderer may make its pictures ahead, a few each frame, so the frame
  // the cover goes draws them at once.
  virtual void Prepare(const ImageDraw& /*image*/) {}
  virtual void Prepare(const TextDraw& /*text*/) {}
  // Whether the picture of something growing or shrinking (a window opening) can be drawn
  // this frame without making it first; if not, the renderer starts making it, and the whole
  // object waits for a later frame. A renderer that makes every picture on the spot answers
  // true.
  virtual bool Ready(const ImageDraw& /*image*/) { return true; }
  virtual bool Ready(const TextDraw& /*text*/) { return true; }

  // A box of pixels the image, drawn outside every clip, hides whole: fully opaque there (a
  // window's panel over the room). What lies inside it, under the image, need not be drawn.
  // False for none; answering false is always right.
  virtual bool Hides(const ImageDraw& /*image*/, PixelBox& /*box*/) { return false; }
  // A draw left out this frame, hidden whole under one that Hides it: its pictures are made
  // and kept as if it were drawn, so that what follows is the same as if it had been.
  virtual void Hidden(const ImageDraw& /*image*/) {}
  // The next draw need not reach inside `box`: something drawn over it later hides it there
  // (a room's background under a window's panel).
  virtual void SkipInside(const PixelBox& /*box*/) {}

  // The still layer (StillLayer), for a renderer that keeps one: none by default.
  virtual StillLayer* Still() { return nullptr; }
  // The picture's whole area.
  virtual PixelBox Screen() { return {}; }
  // Pixels for the layer, true when they are new (to be composed whole); false for none.
  virtual bool StillPixels(bool& /*made*/) { return false; }
  // The layer is not used this frame: its pixels may go.
  virtual void DropStill() {}
  // Where a draw's pixels may fall; false when it cannot go into the layer.
  virtual bool BoxOf(const ImageDraw& /*image*/, PixelBox& /*box*/) { return false; }
  virtual bool BoxOf(const TextDraw& /*text*/, PixelBox& /*box*/) { return false; }
  // The draws between these go into the layer, inside `box`, over the backdrop.
  virtual void BeginStill(const PixelBox& /*box*/) {}
  virtual void EndStill() {}
  // The layer onto the picture, where the frame's first draw would go.
  virtual void DrawStill() {}
  // A draw taken from the layer this frame: its pictures are still wanted.
  virtual void KeepStill(const ImageDraw& /*image*/) {}
};

}  // namespace engine
