#pragma once

#include <cstdint>

namespace engine {

// Drawing straight into the software renderer's picture where SDL's own way is slow: turned
// sprites (SDL builds a new turned copy of the sprite on every draw) and radial fills (its
// triangle filler maps every pixel through the triangle's corners). Both pictures are 32-bit
// pixels of one layout with alpha in the top byte, so the colour channels are treated alike.
class SoftwareDraw {
 public:
  struct Pixels {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // pixels from one row to the next
  };
  struct Clip {
    int x, y, w, h;
  };
  // A sprite's part drawn into a rectangle of the target, turned `degrees` clockwise about a
  // pivot, tinted and blended over what is there, as SDL_RenderCopyEx draws it.
  struct Copy {
    float left = 0, top = 0, width = 0, height = 0;  // the rectangle before it turns
    float degrees = 0;
    float pivotX = 0, pivotY = 0;  // target pixels
    int sourceLeft = 0, sourceTop = 0, sourceWidth = 0, sourceHeight = 0;
    // The source's pixels that are not transparent, in its own pixels: nothing outside them
    // needs visiting.
    int inkLeft = 0, inkTop = 0, inkRight = 1 << 30, inkBottom = 1 << 30;
    uint32_t tint = 0xffffffff;  // colour and alpha modulation, in the pictures' layout
    // A radial fill: only the part of the rectangle within `sweep` degrees of its top,
    // clockwise or not, seen from its centre.
    bool fan = false;
    float sweep = 360;
    bool clockwise = true;
    // Off, the sprite's pixels replace what is there, untinted: a turned picture to keep.
    bool blend = true;
  };

  static void Draw(const Pixels& target, const Clip& clip, const Pixels& source, const Copy& copy);

  // A picture of the target's layout pasted at `left`, `top`, tinted and blended, only between
  // the first and past the last pixel of each row that shows (`rows`, two a row).
  struct Paste {
    const uint32_t* pixels = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    const int* rows = nullptr;
    uint32_t tint = 0xffffffff;
  };
  static void Pasted(const Pixels& target, const Clip& clip, const Paste& paste);
};

}  // namespace engine
