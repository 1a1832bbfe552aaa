#include "engine/backends/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/backends/sdl/SvgSizing.h"

namespace engine {

namespace {

// Room for the full-screen backgrounds at a phone's resolution a few times over.
constexpr size_t kBudgetBytes = size_t{160} << 20;

bool IsSvg(const std::string& file) {
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

size_t Bytes(const TextureImage& image) {
  return static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const std::string& spritesDirectory)
    : renderer_(renderer), files_(spritesDirectory) {}

SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.image.texture)
      SDL_DestroyTexture(entry.image.texture);
  }
}

TextureImage SpriteCache::Get(const SpriteAsset& sprite, int width, int height) {
  std::string file = files_.FileOf(sprite);
  if (!IsSvg(file))
    width = height = 0;
  Key key{file, width, height};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  Entry entry{Load(file, width, height), frame_};
  if (!entry.image.texture)
    std::fprintf(stderr, "solemill: cannot draw sprite %s\n", file.c_str());
  bytes_ += Bytes(entry.image);
  entries_.emplace(std::move(key), entry);
  return entry.image;
}

TextureImage SpriteCache::Load(const std::string& file, int width, int height) {
  if (file.empty())
    return {};
  SDL_Surface* surface = nullptr;
  if (IsSvg(file)) {
    std::string sized = SvgSizing::Resize(SvgText(file), width, height);
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    surface = IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    ++rasterisations_;
  } else {
    surface = IMG_Load(file.c_str());
  }
  if (!surface)
    return {};
  TextureImage image{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (image.texture)
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  return image;
}

const std::string& SpriteCache::SvgText(const std::string& file) {
  auto it = svgTexts_.find(file);
  if (it != svgTexts_.end())
    return it->second;
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return svgTexts_[file] = text.str();
}

void SpriteCache::EndFrame() {
  Evict();
  ++frame_;
}

void SpriteCache::Evict() {
  while (bytes_ > kBudgetBytes) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed)
        oldest = it;
    }
    // What this frame drew stays, even over budget.
    if (oldest == entries_.end() || oldest->second.lastUsed == frame_)
      return;
    bytes_ -= Bytes(oldest->second.image);
    if (oldest->second.image.texture)
      SDL_DestroyTexture(oldest->second.image.texture);
    entries_.erase(oldest);
  }
}

}  // namespace engine
