#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/TextureImage.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Label.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary;
class TextureAtlas;

// Texts are laid out and drawn once and kept while they stay on screen; a label whose text
// changes every frame makes a new one each frame, and the old ones go.
//
// With an atlas (a renderer on the graphics card), a line of text is drawn glyph by glyph
// from glyphs placed in the atlas once, so a text that changes (the cash) sends nothing to
// the card: it is laid out by SDL_ttf as ever, and drawn from glyphs only where they give
// exactly its pixels (no glyphs that overlap, nothing SDL_ttf places otherwise); any other
// text is one picture in the atlas.
class TextCache {
 public:
  // A `readableFormat` (an SDL pixel format, 0 for none) keeps every text in that format where
  // the software renderer's own drawing can read it (ReadableTexture::Lock), with its runs.
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, uint32_t readableFormat = 0,
            TextureAtlas* atlas = nullptr);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // The text drawn white, ready to be tinted; nothing that shows for an empty text. Line
  // breaks always break, `wrapWidth` pixels wraps longer lines (0: never), and the lines line
  // up by `align`.
  TextureImage Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align);
  // Whether Get would answer without laying the text out: it is laid out now while this
  // frame's few milliseconds for making texts ahead last (a window waiting to open).
  bool Ready(const std::string& text, int pixelSize, bool bold, int wrapWidth, HAlign align);
  // The text's picture when it is laid out already; none otherwise (nothing is made).
  TextureImage Find(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                    HAlign align) const;
  // Lets go of the texts not drawn for a while.
  void EndFrame();
  // Texts drawn from glyphs, and glyphs kept.
  size_t GlyphTexts() const;
  size_t Glyphs() const { return glyphs_.size(); }

  // A picture Get answered copied by SDL to `target` (scaled to it), tinted.
  static void Copy(SDL_Renderer* renderer, const TextureImage& image, const SDL_Rect& target,
                   Color color);

 private:
  using Key = std::tuple<std::string, int, bool, int, HAlign>;
  // A glyph of a face at a size: 0 for the label face, 1 for the fallback.
  using GlyphKey = std::tuple<int, bool, int, uint32_t>;
  struct Glyph {
    TextureImage image;  // the glyph's ink box; no texture for a glyph with no ink
    int left = 0;        // the ink box from the pen, x right
    int top = 0;         // and from the line's top, y down
    int advance = 0;
    std::vector<uint8_t> alpha;  // the ink box's, rows from the top
    bool made = false;
    uint64_t lastUsed = 0;
  };
  struct Entry {
    TextureImage image;
    InkRuns runs;  // the image's, for readable texts
    std::vector<TextGlyph> glyphs;
    std::vector<Glyph*> uses;  // the glyphs it is drawn from
    uint64_t lastUsed = 0;
  };

  void Make(Entry& entry, const Key& key);
  // Fills `entry.glyphs` when the glyphs give exactly the pixels SDL_ttf laid out.
  bool FromGlyphs(Entry& entry, TTF_Font* font, int face, const Key& key, SDL_Surface* text);
  Glyph* GlyphOf(TTF_Font* font, int face, int pixelSize, bool bold, uint32_t code);
  void Touch(Entry& entry);
  void Destroy(const TextureImage& image);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  uint32_t readableFormat_;
  TextureAtlas* atlas_;
  std::map<Key, Entry> entries_;
  std::map<GlyphKey, Glyph> glyphs_;
  std::vector<uint8_t> coverage_;
  uint64_t frame_ = 0;
  double readyMs_ = 0;  // spent this frame laying texts out ahead
};

}  // namespace engine
