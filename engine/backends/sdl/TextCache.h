#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/ui/Label.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontLibrary;

// A text drawn white, ready to be tinted; no texture for an empty text.
struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

// Texts are laid out and drawn once and kept while they stay on screen; a label whose text
// changes every frame makes a new one each frame, and the old ones go.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Line breaks always break; `wrapWidth` pixels wraps longer lines (0: never), and the lines
  // of a block line up by `align`.
  TextImage Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align);
  // Lets go of the texts not drawn for a while.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, bool, int, HAlign>;
  struct Entry {
    TextImage image;
    uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
