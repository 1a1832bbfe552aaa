#pragma once

#include <cstdint>

namespace engine {

class InkRuns;

// Drawing straight into the software renderer's picture, where SDL's own way is slow: turned
// sprites (SDL builds a new turned copy of the sprite on every draw), radial fills (its
// triangle filler maps every pixel through the triangle's corners), copies and fills (its
// blend goes pixel by pixel, channel by channel). All pictures are 32-bit pixels of one layout
// with alpha in the top byte, so the colour channels are treated alike.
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
    // The rectangle before it turns; whole pixels when it does not turn.
    float left = 0, top = 0, width = 0, height = 0;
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
    // Blended by SDL's exact rule even untinted, as SDL blends what it stretches and fills
    // (PixelRows); off, untinted copies take its quick rule, as its turned copies do.
    bool exact = false;
    // The source's runs (InkRuns): an upright copy at the source's own size is copied through
    // them, a fan's rows only where it shows, rather than sampled pixel by pixel.
    const InkRuns* runs = nullptr;
  };

  static void Draw(const Pixels& target, const Clip& clip, const Pixels& source, const Copy& copy);

  // A part of a picture copied pixel for pixel, its top left at `left`, `top`, tinted and
  // blended over what is there: through the picture's runs where it has them (transparent
  // stretches left out, opaque ones copied as they are), blended whole where it has none.
  struct Sheet {
    Pixels picture;
    const InkRuns* runs = nullptr;
    int sourceLeft = 0, sourceTop = 0, sourceWidth = 0, sourceHeight = 0;
    int left = 0, top = 0;
    uint32_t tint = 0xffffffff;
    // Blended by SDL's exact rule even untinted, as SDL blends a picture it converts from
    // another layout (texts).
    bool exact = false;
  };
  static void Copied(const Pixels& target, const Clip& clip, const Sheet& sheet);

  // A rectangle of one colour, blended over what is there unless the colour is fully opaque.
  struct Fill {
    int left = 0, top = 0, width = 0, height = 0;
    uint32_t colour = 0xffffffff;
  };
  static void Filled(const Pixels& target, const Clip& clip, const Fill& fill);
};

}  // namespace engine
