#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/backends/headless/DirectoryResources.h"
#include "engine/backends/sdl/TextureImage.h"

struct SDL_Renderer;

namespace engine {

// Sprites rasterised from their SVG files once at each pixel size they are drawn, not every
// frame. PNG sprites load once at their own size and are scaled. The least recently drawn
// pictures go when the cache outgrows its budget (a window being resized, a growing box).
class SpriteCache {
 public:
  SpriteCache(SDL_Renderer* renderer, const std::string& spritesDirectory);
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;
  ~SpriteCache();

  TextureImage Get(const SpriteAsset& sprite, int width, int height);
  void EndFrame();
  size_t Rasterisations() const { return rasterisations_; }

 private:
  using Key = std::tuple<std::string, int, int>;
  struct Entry {
    TextureImage image;
    uint64_t lastUsed = 0;
  };

  TextureImage Load(const std::string& file, int width, int height);
  const std::string& SvgText(const std::string& file);
  void Evict();

  SDL_Renderer* renderer_;
  DirectoryResources files_;
  std::map<Key, Entry> entries_;
  std::map<std::string, std::string> svgTexts_;
  size_t bytes_ = 0;
  size_t rasterisations_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace engine
