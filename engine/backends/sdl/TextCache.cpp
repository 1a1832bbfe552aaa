/*
 * Turns texts into pictures that are drawn again from frame to frame. Get looks a text up by its
 * wording, size, weight, wrap width and alignment, and has SDL_ttf render it in white on a miss;
 * Copy tints it at each draw. With an atlas, a text is rebuilt from glyph pictures shared between
 * texts, but only where the result matches SDL_ttf's own rendering pixel for pixel; otherwise the
 * whole rendering is kept. Each use stamps a text and its glyphs with the current frame, and
 * EndFrame, called once a frame, frees what has gone unused too long.
 */
#include "engine/backends/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>

#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/ReadableTexture.h"
#include "engine/backends/sdl/TextureAtlas.h"

namespace engine {

namespace {

// Frames a text may go undrawn before its picture is freed.
constexpr uint64_t kKeepFrames = 90;
// Glyphs are small and come back (a number that pops through a dozen sizes, a pulsing line):
// they go once no text has drawn them for half a minute, looked over once a second.
constexpr uint64_t kGlyphKeepFrames = 1800;
constexpr uint64_t kGlyphSweepFrames = 60;
// What a frame may spend laying texts out ahead of their first draw.
constexpr double kReadyMs = 3;
// Colour is left out of the key: a white picture takes whatever tint Copy sets, so one picture
// serves a text in every colour.
constexpr SDL_Color kWhite{255, 255, 255, 255};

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

// The text's characters; false for text SDL_ttf would read otherwise (a byte order mark).
bool CodesOf(const std::string& text, std::vector<uint32_t>& codes) {
  // A sequence cut off by the end of the text also gives false, and FromGlyphs then leaves the
  // text to be kept whole.
  codes.clear();
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + static_cast<size_t>(length) > text.size()) return false;
    // The mask keeps the lead byte's own bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // Bytes E2 82 AC start from 2, then take six bits from each byte that follows: 0x82, then
    // 0x20AC.
    uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int k = 1; k < length; ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3Fu);
    i += static_cast<size_t>(length);
    if (code == 0xFEFF || code == 0xFFFE) return false;
    codes.push_back(code);
  }
  return true;
}

// Needs four-byte pixels that can be read without locking. The pitch counts bytes, so the row is
// found before the cast to pixels.
uint8_t AlphaAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
  uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
  return static_cast<uint8_t>((pixel & surface->format->Amask) >> surface->format->Ashift);
}

}  // namespace

// A readable format rules the atlas out, so the glyph path, which GlyphOf enters without testing
// atlas_, is reached only when there is an atlas.
TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, uint32_t readableFormat,
                     TextureAtlas* atlas)
    : renderer_(renderer),
      fonts_(fonts),
      readableFormat_(readableFormat),
      atlas_(readableFormat ? nullptr : atlas) {}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_)
    Destroy(entry.image);
  for (auto& [key, glyph] : glyphs_)
    Destroy(glyph.image);
}

// A picture in the atlas shares its texture with others, so only its place is given up. A text
// made of glyphs has no texture and frees nothing here: its glyphs belong to glyphs_.
void TextCache::Destroy(const TextureImage& image) {
  if (image.inAtlas) {
    atlas_->Free(image);
  } else if (image.texture) {
    SDL_DestroyTexture(image.texture);
  }
}

// Stamping the glyphs with the text keeps them at least as recent as any text using them. The
// pointers in `uses` rely on that, together with glyphs being kept far longer than texts.
void TextCache::Touch(Entry& entry) {
  entry.lastUsed = frame_;
  for (Glyph* glyph : entry.uses)
    glyph->lastUsed = frame_;
}

TextureImage TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                            HAlign align) {
  if (text.empty()) return {};
  Key key{text, pixelSize, bold, wrapWidth, align};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    Touch(it->second);
    return it->second.image;
  }
  // The entry goes into the map before it is made, because Make points the image at the entry's
  // own runs and glyphs. A text that fails stays as an entry with an empty image, so it is not
  // tried again on every draw.
  it = entries_.emplace(std::move(key), Entry{}).first;
  Make(it->second, it->first);
  Touch(it->second);
  return it->second.image;
}

void TextCache::Make(Entry& entry, const Key& key) {
  const auto& [text, pixelSize, bold, wrapWidth, align] = key;
  TTF_Font* font = fonts_.For(text, pixelSize, bold);
  if (!font) return;
  // Alignment is a setting of the font, which other texts use too, so it is set before each
  // rendering.
  TTF_SetFontWrappedAlign(font, WrappedAlign(align));
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhite, static_cast<Uint32>(wrapWidth));
  if (!surface) return;
  if (readableFormat_) {
    // Converted once to the picture's own layout, so drawing it needs no channel swap.
    entry.image = ReadableTexture::Make(renderer_, surface, readableFormat_, entry.runs);
    if (entry.image.texture) entry.image.runs = &entry.runs;
  } else {
    // Two fonts can hold the same character at the same size and weight; `face` keeps the glyphs
    // of the usual font apart from those of one chosen for this text.
    int face = font == fonts_.Get(pixelSize, bold) ? 0 : 1;
    if (atlas_ && FromGlyphs(entry, font, face, key, surface)) {
      // The image gets a size but no texture; Copy knows such a text by its `glyphs` pointer.
      entry.image.width = surface->w;
      entry.image.height = surface->h;
      entry.image.inkRight = surface->w;
      entry.image.inkBottom = surface->h;
      entry.image.glyphs = &entry.glyphs;
    } else {
      // FromGlyphs may have given up halfway. What it gathered is cleared, or Touch would keep
      // alive glyphs this text does not draw.
      entry.glyphs.clear();
      entry.uses.clear();
      if (atlas_) entry.image = atlas_->Place(surface);
      if (!entry.image.texture)
        entry.image = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    }
  }
  SDL_FreeSurface(surface);
}

TextCache::Glyph* TextCache::GlyphOf(TTF_Font* font, int face, int pixelSize, bool bold,
                                     uint32_t code) {
  GlyphKey key{pixelSize, bold, face, code};
  auto it = glyphs_.find(key);
  // A glyph that failed stays in the map with `made` unset, so later texts are refused at once
  // instead of rendering it again.
  if (it != glyphs_.end()) return it->second.made ? &it->second : nullptr;
  Glyph& glyph = glyphs_[key];
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  int maxY = 0;
  if (TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
    return nullptr;
  glyph.left = minX;
  // Metrics count upwards from the baseline, pictures downwards from the top. With an ascent of
  // 20, maxY 15 and minY -4, the ink starts at row 5 and is 19 rows high.
  glyph.top = TTF_FontAscent(font) - maxY;
  int width = maxX - minX;
  int height = maxY - minY;
  // A blank glyph such as a space gets no picture but still counts as made, for its advance moves
  // the pen.
  if (width > 0 && height > 0) {
    // SDL_ttf draws a glyph alone where it would start a line: its ink box from there.
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(font, code, kWhite);
    if (!drawn) return nullptr;
    // Ink that would begin left of the pen or above the line is drawn from the surface's edge, so
    // a negative offset reads from 0. The offset itself stays in the glyph for placing it.
    int inkX = std::max(glyph.left, 0);
    int inkY = std::max(glyph.top, 0);
    bool inside = inkX + width <= drawn->w && inkY + height <= drawn->h;
    std::vector<uint32_t> pixels;
    if (inside) {
      pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          uint8_t alpha = AlphaAt(drawn, inkX + x, inkY + y);
          // The alpha is also kept in memory, row by row without gaps, for FromGlyphs to compare
          // with a rendered text.
          glyph.alpha.push_back(alpha);
          pixels[static_cast<size_t>(y * width + x)] = (uint32_t{alpha} << 24) | 0x00ffffffu;
        }
      }
    }
    SDL_FreeSurface(drawn);
    if (!inside) return nullptr;
    glyph.image =
        atlas_->Place(pixels.data(), width, height, width * 4, TextureAtlas::Border::kClear);
    if (!glyph.image.texture) return nullptr;
  }
  glyph.made = true;
  glyph.lastUsed = frame_;
  return &glyph;
}

namespace {

// Where SDL_ttf breaks a text into lines (TTF_RenderUTF8_Blended_Wrapped): each line's bytes.
// It measures what is left of the text against the width, then breaks at the last space, tab
// or line break before that (in the middle of a word if there is none); without a width only
// at line breaks.
bool LinesOf(TTF_Font* font, const std::string& text, int wrapWidth,
             std::vector<std::pair<size_t, size_t>>& lines) {
  lines.clear();
  std::string buffer = text;
  std::vector<size_t> starts;
  size_t at = 0;
  size_t remaining = text.size();
  while (remaining > 0) {
    starts.push_back(at);
    int extent = 0;
    int most = 0;
    if (TTF_MeasureUTF8(font, buffer.c_str() + at, wrapWidth, &extent, &most) < 0) return false;
    // A width too narrow for even one character still takes one, or the loop would never move on.
    if (wrapWidth != 0 && most == 0) most = 1;
    int count = 0;
    size_t savedAt = std::string::npos;
    size_t savedRemaining = 0;
    while (remaining > 0) {
      unsigned char lead = static_cast<unsigned char>(buffer[at]);
      size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      length = std::min(length, remaining);
      char c = length == 1 ? static_cast<char>(lead) : 0;
      at += length;
      remaining -= length;
      ++count;
      bool breaks = wrapWidth > 0 ? (c == ' ' || c == '\t' || c == '\r' || c == '\n') : c == '\n';
      if (breaks) {
        savedAt = at;
        savedRemaining = remaining;
        if (c == '\n' || c == '\r') {
          // The zero byte marks where the line's text stops, so the break itself is left out:
          // "ab\ncd" gives bytes 0 to 2 and 3 to 5.
          buffer[at - 1] = '\0';
          break;
        }
      }
      if (count == most) break;
    }
    // Goes back to just after the last break, but only if text is left over. With room for 7
    // characters, "aa bb cc" is read up to the first "c", then the next line starts at byte 6; the
    // first keeps its trailing space. A remainder that fits whole is not split.
    if (savedAt != std::string::npos && remaining) {
      at = savedAt;
      remaining = savedRemaining;
    }
  }
  if (starts.empty()) starts.push_back(0);
  for (size_t i = 0; i < starts.size(); ++i) {
    size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
    size_t cut = buffer.find('\0', starts[i]);
    lines.emplace_back(starts[i], std::min(end, cut));
  }
  return true;
}

// Whether the glyph's ink is all there in the text with its top left at (left, top).
bool InkAt(const std::vector<uint8_t>& alpha, int width, int height, const SDL_Surface* text,
           int left, int top) {
  // Clear pixels of the glyph are skipped below, since a neighbour's ink may lie within its box.
  if (left < 0 || top < 0 || left + width > text->w || top + height > text->h) return false;
  const uint8_t* ink = alpha.data();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x, ++ink) {
      if (*ink && *ink != AlphaAt(text, left + x, top + y)) return false;
    }
  }
  return true;
}

}  // namespace

bool TextCache::FromGlyphs(Entry& entry, TTF_Font* font, int face, const Key& key,
                           SDL_Surface* text) {
  const auto& [string, pixelSize, bold, wrapWidth, align] = key;
  // AlphaAt reads the pixels directly and depends on both conditions.
  if (SDL_MUSTLOCK(text) || text->format->BytesPerPixel != 4) return false;
  static thread_local std::vector<std::pair<size_t, size_t>> lines;
  static thread_local std::vector<uint32_t> codes;
  if (!CodesOf(string, codes) || !LinesOf(font, string, wrapWidth, lines)) return false;
  // The picture's size, as SDL_ttf works it out.
  int width = 0;
  int height = 0;
  if (TTF_SizeUTF8(font, string.c_str(), &width, &height) != 0) return false;
  std::vector<int> lineWidths;
  for (const auto& [begin, end] : lines) {
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, string.substr(begin, end - begin).c_str(), &w, &h) != 0) return false;
    lineWidths.push_back(w);
  }
  if (wrapWidth == 0) {
    if (lines.size() > 1) width = *std::max_element(lineWidths.begin(), lineWidths.end());
  } else if (lines.size() <= 1 && align == HAlign::kLeft) {
    width = std::min(wrapWidth, width);
  } else {
    width = wrapWidth;
  }
  int lineSkip = TTF_FontLineSkip(font);
  // The first line takes the larger of the two heights and each further one a line skip: three
  // lines with a height of 22 and a skip of 24 make 72.
  height = std::max(height, lineSkip) + lineSkip * static_cast<int>(lines.size() - 1);
  if (text->w != width || text->h != height) return false;
  entry.glyphs.clear();
  entry.uses.clear();
  // Collects the alpha the placed glyphs give each pixel, to be held against the rendered text at
  // the end.
  coverage_.assign(static_cast<size_t>(text->w) * static_cast<size_t>(text->h), 0);
  struct Placed {
    Glyph* glyph;
    int left;
    int top;
  };
  static thread_local std::vector<Placed> placed;
  for (size_t line = 0; line < lines.size(); ++line) {
    if (!CodesOf(string.substr(lines[line].first, lines[line].second - lines[line].first), codes))
      return false;
    placed.clear();
    int pen = 0;
    int minLeft = 0;
    int minTop = 0;
    uint32_t previous = 0;
    for (uint32_t code : codes) {
      Glyph* glyph = GlyphOf(font, face, pixelSize, bold, code);
      if (!glyph) return false;
      if (previous) pen += TTF_GetFontKerningSizeGlyphs32(font, previous, code);
      placed.push_back({glyph, pen + glyph->left, glyph->top});
      // Never above 0: ink reaching left of the line's start, or above its top, moves the whole
      // line right or down by that much.
      minLeft = std::min(minLeft, pen + glyph->left);
      minTop = std::min(minTop, glyph->top);
      pen += glyph->advance;
      previous = code;
    }
    int lineWidth = lineWidths[line];
    // The halves are rounded separately: 100 and 51 give 50 - 25 = 25, where halving the
    // difference would give 24.
    int offset = align == HAlign::kRight    ? width - lineWidth
                 : align == HAlign::kCenter ? width / 2 - lineWidth / 2
                                            : 0;
    int down = static_cast<int>(line) * lineSkip - minTop;
    // SDL_ttf may place a glyph a pixel or two from where whole advances put it (its shaper
    // adds fractions of pixels): each glyph goes where its ink is in the text, and what
    // follows moves with it.
    int drift = 0;
    for (const Placed& at : placed) {
      // Blank glyphs are recorded too, so that they stay as long as the text does.
      entry.uses.push_back(at.glyph);
      const Glyph& glyph = *at.glyph;
      if (!glyph.image.texture) continue;
      int top = at.top + down;
      int left = 0;
      bool found = false;
      // The expected place is tried first, then those nearest to it. A glyph found one pixel to
      // the right makes the next one start its search from there.
      for (int nudge : {0, -1, 1, -2, 2}) {
        left = at.left + offset - minLeft + drift + nudge;
        if (InkAt(glyph.alpha, glyph.image.width, glyph.image.height, text, left, top)) {
          drift += nudge;
          found = true;
          break;
        }
      }
      if (!found) return false;
      entry.glyphs.push_back({glyph.image, left, top});
      // Every pixel of the text comes from one glyph.
      const uint8_t* alpha = glyph.alpha.data();
      for (int y = 0; y < glyph.image.height; ++y) {
        uint8_t* covered = &coverage_[static_cast<size_t>((top + y) * text->w + left)];
        for (int x = 0; x < glyph.image.width; ++x, ++alpha) {
          if (!*alpha) continue;
          // Where two glyphs share a pixel, drawing them one after the other would blend it twice,
          // so the text is kept whole.
          if (covered[x]) return false;
          covered[x] = *alpha;
        }
      }
    }
  }
  // And gives exactly what SDL_ttf drew.
  for (int y = 0; y < text->h; ++y) {
    // InkAt checks only the glyphs' own ink; this also catches ink in the text that no glyph
    // accounts for.
    for (int x = 0; x < text->w; ++x) {
      if (coverage_[static_cast<size_t>(y * text->w + x)] != AlphaAt(text, x, y)) return false;
    }
  }
  return true;
}

TextureImage TextCache::Find(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                             HAlign align) const {
  // Does not touch the entry, so looking a text up this way does not keep it longer.
  auto it = entries_.find(Key{text, pixelSize, bold, wrapWidth, align});
  return it == entries_.end() ? TextureImage{} : it->second.image;
}

bool TextCache::Ready(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                      HAlign align) {
  if (text.empty()) return true;
  auto it = entries_.find(Key{text, pixelSize, bold, wrapWidth, align});
  if (it != entries_.end()) {
    Touch(it->second);
    return true;
  }
  // The budget is checked before a text is begun, not during it, so one may run past the limit. On
  // false the caller asks again in a later frame, once EndFrame has reset the time.
  if (readyMs_ >= kReadyMs) return false;
  auto started = std::chrono::steady_clock::now();
  Get(text, pixelSize, bold, wrapWidth, align);
  readyMs_ +=
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return true;
}

size_t TextCache::GlyphTexts() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) {
    return e.second.image.glyphs != nullptr;
  }));
}

void TextCache::EndFrame() {
  readyMs_ = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A text last used in frame 10 goes at the end of frame 101, the first time the gap exceeds
    // 90.
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      Destroy(it->second.image);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  // A glyph is drawn whenever a text of it is, so it outlives them all.
  if (frame_ % kGlyphSweepFrames == 0) {
    for (auto it = glyphs_.begin(); it != glyphs_.end();) {
      if (frame_ - it->second.lastUsed > kGlyphKeepFrames) {
        Destroy(it->second.image);
        it = glyphs_.erase(it);
      } else {
        ++it;
      }
    }
  }
  ++frame_;
}

void TextCache::Copy(SDL_Renderer* renderer, const TextureImage& image, const SDL_Rect& target,
                     Color color) {
  // The tint is a state of the texture, and pictures in the atlas share one, so it is set anew
  // before every copy.
  auto tint = [color](SDL_Texture* texture) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
  };
  if (image.glyphs) {
    // At its own size the text is copied at whole pixels. Stretched, each glyph's place and size
    // scale as fractions: at 1.5 times, one at 10 and 8 wide goes to 15 and becomes 12 wide.
    bool ownSize = target.w == image.width && target.h == image.height;
    float across = static_cast<float>(target.w) / static_cast<float>(std::max(image.width, 1));
    float down = static_cast<float>(target.h) / static_cast<float>(std::max(image.height, 1));
    for (const TextGlyph& glyph : *image.glyphs) {
      tint(glyph.image.texture);
      SDL_Rect source{glyph.image.x, glyph.image.y, glyph.image.width, glyph.image.height};
      if (ownSize) {
        SDL_Rect place{target.x + glyph.left, target.y + glyph.top, glyph.image.width,
                       glyph.image.height};
        SDL_RenderCopy(renderer, glyph.image.texture, &source, &place);
      } else {
        SDL_FRect place{static_cast<float>(target.x) + static_cast<float>(glyph.left) * across,
                        static_cast<float>(target.y) + static_cast<float>(glyph.top) * down,
                        static_cast<float>(glyph.image.width) * across,
                        static_cast<float>(glyph.image.height) * down};
        SDL_RenderCopyF(renderer, glyph.image.texture, &source, &place);
      }
    }
    return;
  }
  if (!image.texture) return;
  tint(image.texture);
  SDL_Rect source{image.x, image.y, image.width, image.height};
  SDL_RenderCopy(renderer, image.texture, &source, &target);
}

}  // namespace engine
