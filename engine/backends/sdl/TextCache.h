#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/TextureImage.h"
#include "engine/ui/Label.h"

struct SDL_Renderer;

namespace engine {

class FontLibrary;

// Texts are laid out and drawn once and kept while they stay on screen; a label whose text
// changes every frame makes a new one each frame, and the old ones go.
class TextCache {
 public:
  // A `readableFormat` (an SDL pixel format, 0 for none) keeps every text in that format where
  // the software renderer's own drawing can read it (ReadableTexture::Lock), with its runs.
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, uint32_t readableFormat = 0);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // The text drawn white, ready to be tinted; no texture for an empty text. Line breaks always
  // break, `wrapWidth` pixels wraps longer lines (0: never), and the lines line up by `align`.
  TextureImage Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align);
  // Whether Get would answer without laying the text out: it is laid out now while this
  // frame's few milliseconds for making texts ahead last (a window waiting to open).
  bool Ready(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align);
  // The text's picture when it is laid out already; none otherwise (nothing is made).
  TextureImage Find(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                    HAlign align) const;
  // Lets go of the texts not drawn for a while.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, bool, int, HAlign>;
  struct Entry {
    TextureImage image;
    InkRuns runs;  // the image's, for readable texts
    uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  uint32_t readableFormat_;
  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
  double readyMs_ = 0;  // spent this frame laying texts out ahead
};

}  // namespace engine
