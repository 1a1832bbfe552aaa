#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backends/sdl/TextureImage.h"
#include "engine/render/AtlasShelves.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Pages of textures that many small pictures share (sprites, texts, glyphs), for a renderer
// that draws on the graphics card: SDL sends copies from one texture in a row as one draw, so
// a room's sprites and labels go in a handful of draws rather than one each. Each picture is
// uploaded once, when it is placed, with a transparent pixel around it so that a stretched
// copy never reaches its neighbours. Big pictures (a room's background) keep textures of
// their own; a page that empties goes.
class TextureAtlas {
 public:
  explicit TextureAtlas(SDL_Renderer* renderer, int pageSize = 2048);
  TextureAtlas(const TextureAtlas&) = delete;
  TextureAtlas& operator=(const TextureAtlas&) = delete;
  ~TextureAtlas();

  // Whether a picture this size goes into a page.
  bool Takes(int width, int height) const;
  // What the border around a picture holds: its edge pixels again, so that it is sampled
  // exactly as a texture of its own is (the graphics card repeats a texture's edge), or
  // nothing, for a part of a larger picture (a glyph of a text) whose neighbours are clear.
  enum class Border { kEdge, kClear };
  // Places the surface's pixels (any format) and answers the picture, blended when drawn; no
  // texture when it does not go into a page.
  TextureImage Place(SDL_Surface* surface, Border border = Border::kEdge);
  // A picture made of `pixels` in SDL_PIXELFORMAT_ARGB8888, `pitch` bytes a row.
  TextureImage Place(const uint32_t* pixels, int width, int height, int pitch,
                     Border border = Border::kEdge);
  // Gives back the place of a picture Place answered.
  void Free(const TextureImage& image);
  size_t Pages() const { return pages_.size(); }
  // Pictures placed so far (each one an upload).
  size_t Placements() const { return placements_; }

 private:
  struct Page {
    SDL_Texture* texture = nullptr;
    std::unique_ptr<AtlasShelves> shelves;
  };

  SDL_Renderer* renderer_;
  int pageSize_;
  std::vector<Page> pages_;
  std::vector<uint32_t> scratch_;
  size_t placements_ = 0;
};

}  // namespace engine
