/*
 * Caches open SDL_ttf faces by size and boldness, and owns them until CloseAll.
 */
#include "engine/backends/sdl/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {
// Faces kept open at once; animated labels can ask for many sizes in a row.
constexpr size_t kMaxOpenFaces = 48;
constexpr int kLargestSize = 512;
}  // namespace

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {}

FontLibrary::~FontLibrary() {
  CloseAll();
}

void FontLibrary::CloseAll() {
  for (auto& [key, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  fonts_.clear();
}

bool FontLibrary::Check(std::string& error) {
  if (Get(24, false)) return true;
  error = "cannot read the font " + files_.regular + ": " + SDL_GetError();
  return false;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  // Clamped before the key is made, so requests for 600 and 900 share the entry for 512.
  int size = std::clamp(pixelSize, 1, kLargestSize);
  auto key = std::make_pair(size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  // A full cache is emptied at once, which invalidates every pointer returned earlier: callers
  // must not keep one across a Get that may open a face.
  if (fonts_.size() >= kMaxOpenFaces) CloseAll();
  bool ownBoldFace = bold && !files_.bold.empty();
  TTF_Font* font = TTF_OpenFont((ownBoldFace ? files_.bold : files_.regular).c_str(), size);
  if (font && bold && !ownBoldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A null is stored too, so a failed open is not retried until the cache is emptied.
  fonts_[key] = font;
  return font;
}

}  // namespace engine
