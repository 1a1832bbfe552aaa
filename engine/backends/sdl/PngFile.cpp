/*
 * Writes and reads pictures as PNG through SDL_image, passing through a 32-bit RGBA surface both
 * ways so that the bytes match the four-per-pixel layout Picture uses.
 */
#include "engine/backends/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

bool PngFile::Save(const Picture& picture, const std::string& file, std::string& error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<uint8_t*>(picture.pixels.data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  // The surface only borrows the picture's bytes, so freeing it below leaves them alone. A surface
  // that could not be made counts as a failed save.
  bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  if (!saved) error = "cannot write " + file + ": " + SDL_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

std::optional<Picture> PngFile::Load(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) return std::nullopt;
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!surface) return std::nullopt;
  Picture picture;
  picture.width = surface->w;
  picture.height = surface->h;
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  // Row by row, since SDL may pad a surface's rows while the picture's lie end to end.
  for (int row = 0; row < picture.height; ++row) {
    std::memcpy(&picture.pixels[static_cast<size_t>(row) * picture.width * 4],
                static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch,
                static_cast<size_t>(picture.width) * 4);
  }
  SDL_FreeSurface(surface);
  return picture;
}

}  // namespace engine
