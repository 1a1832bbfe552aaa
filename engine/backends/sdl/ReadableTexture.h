#pragma once

#include <cstdint>

#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/TextureImage.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// Pictures that the software renderer's own drawing reads as well as SDL: streaming textures in
// the picture's own pixel format, their ink box, opacity and rows' runs worked out once.
class ReadableTexture {
 public:
  struct Locked {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // pixels from one row to the next
  };

  // `surface` in `format` (4 bytes a pixel, alpha on top), blended when drawn; no texture when
  // it cannot be made. `runs` receives the picture's runs; the image does not point at them.
  static TextureImage Make(SDL_Renderer* renderer, SDL_Surface* surface, uint32_t format,
                           InkRuns& runs);
  // The pixels until Unlock; null pixels when the texture cannot be read.
  static Locked Lock(const TextureImage& image);
  static void Unlock(const TextureImage& image);
};

}  // namespace engine
