/*
 * Opens SDL_ttf faces on demand and keeps them in two maps keyed by clamped size and boldness, one
 * for the main font and one for the fallback. A text request takes the main face first and tries
 * the fallback only when a glyph is missing. Both maps are emptied together once the main one is
 * full, so a face handed out earlier may be closed by a later request.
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

// Whether the face has a glyph for every character of the UTF-8 text (line breaks aside).
bool Covers(TTF_Font* font, const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length and the mask strips its marker bits: for C3 A9 the length is
    // 2, C3 & 1F is 3, and 3 << 6 | 29 gives E9.
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Uint32 code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += static_cast<size_t>(length);
    if (code >= 0x20 && !TTF_GlyphIsProvided32(font, code)) return false;
  }
  return true;
}

}  // namespace

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {}

FontLibrary::~FontLibrary() {
  CloseAll();
}

void FontLibrary::CloseAll() {
  for (auto* faces : {&fonts_, &fallbacks_}) {
    for (auto& [key, font] : *faces) {
      if (font) TTF_CloseFont(font);
    }
    faces->clear();
  }
}

bool FontLibrary::Check(std::string& error) {
  if (Get(24, false)) return true;
  error = "cannot read the font " + files_.regular + ": " + SDL_GetError();
  return false;
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
  int size = std::clamp(pixelSize, 1, kLargestSize);
  auto key = std::make_pair(size, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxOpenFaces) CloseAll();
  bool ownBoldFace = bold && !files_.bold.empty();
  TTF_Font* font = TTF_OpenFont((ownBoldFace ? files_.bold : files_.regular).c_str(), size);
  if (font && bold && !ownBoldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  // A failed open is stored as null too, so that size is not tried again until the maps are
  // emptied.
  fonts_[key] = font;
  return font;
}

TTF_Font* FontLibrary::For(const std::string& text, int pixelSize, bool bold) {
  TTF_Font* font = Get(pixelSize, bold);
  if (!font || files_.fallback.empty() || Covers(font, text)) return font;
  // Get has just stored or found this same key in fonts_, so fallbacks_ never outgrows it and
  // needs no limit of its own.
  TTF_Font* fallback = Fallback(std::clamp(pixelSize, 1, kLargestSize), bold);
  return fallback ? fallback : font;
}

TTF_Font* FontLibrary::Fallback(int size, bool bold) {
  auto key = std::make_pair(size, bold);
  auto it = fallbacks_.find(key);
  if (it != fallbacks_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(files_.fallback.c_str(), size);
  if (!font) {
    // Not there yet: asked for again next time.
    if (files_.fallbackMissing) files_.fallbackMissing();
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  fallbacks_[key] = font;
  return font;
}

}  // namespace engine
