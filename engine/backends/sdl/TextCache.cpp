#include "engine/backends/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/ReadableTexture.h"

namespace engine {

namespace {

// Frames a text may go undrawn before its picture is freed.
constexpr uint64_t kKeepFrames = 90;
// What a frame may spend laying texts out ahead of their first draw.
constexpr double kReadyMs = 3;

int WrappedAlign(HAlign align) {
  switch (align) {
    case HAlign::kLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case HAlign::kCenter:
      return TTF_WRAPPED_ALIGN_CENTER;
    case HAlign::kRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, uint32_t readableFormat)
    : renderer_(renderer), fonts_(fonts), readableFormat_(readableFormat) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) {
    if (entry.image.texture) SDL_DestroyTexture(entry.image.texture);
  }
}

TextureImage TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                            HAlign align) {
  if (text.empty()) return {};
  Key key{text, pixelSize, bold, wrapWidth, align};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.image;
  }
  Entry& entry = entries_.emplace(std::move(key), Entry{}).first->second;
  entry.lastUsed = frame_;
  if (TTF_Font* font = fonts_.For(text, pixelSize, bold)) {
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth));
    if (surface && readableFormat_) {
      // Converted once to the picture's own layout, so drawing it needs no channel swap.
      entry.image = ReadableTexture::Make(renderer_, surface, readableFormat_, entry.runs);
      if (entry.image.texture) entry.image.runs = &entry.runs;
    } else if (surface) {
      entry.image = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    }
    if (surface) SDL_FreeSurface(surface);
  }
  return entry.image;
}

TextureImage TextCache::Find(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                             HAlign align) const {
  auto it = entries_.find(Key{text, pixelSize, bold, wrapWidth, align});
  return it == entries_.end() ? TextureImage{} : it->second.image;
}

bool TextCache::Ready(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                      HAlign align) {
  if (text.empty()) return true;
  auto it = entries_.find(Key{text, pixelSize, bold, wrapWidth, align});
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    return true;
  }
  if (readyMs_ >= kReadyMs) return false;
  auto started = std::chrono::steady_clock::now();
  Get(text, pixelSize, bold, wrapWidth, align);
  readyMs_ +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return true;
}

void TextCache::EndFrame() {
  readyMs_ = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      if (it->second.image.texture) SDL_DestroyTexture(it->second.image.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine
