#pragma once

#include <vector>

struct SDL_Texture;

namespace engine {

class InkRuns;
struct TextGlyph;

// A picture on the renderer and its size in pixels; no texture when it could not be made.
struct TextureImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  // Every pixel is fully opaque: drawn untinted it needs no blending.
  bool opaque = false;
  // The box around every pixel that is not fully transparent (for readable pictures; the
  // whole picture otherwise): drawing that turns may leave the rest alone.
  int inkLeft = 0;
  int inkTop = 0;
  int inkRight = 0;
  int inkBottom = 0;
  // A box of fully opaque pixels (for readable pictures; empty otherwise): drawn untinted in
  // alpha and upright, the picture hides whatever is under it there (a window's panel).
  int opaqueLeft = 0;
  int opaqueTop = 0;
  int opaqueRight = 0;
  int opaqueBottom = 0;
  // A readable picture's rows cut into runs (ReadableTexture), kept by whoever keeps the
  // picture; none for pictures SDL alone draws.
  const InkRuns* runs = nullptr;
  // Where the picture lies in its texture: a page of the atlas (TextureAtlas) holds many
  // pictures, so that SDL draws them together. The texture's own size, for its coordinates.
  int x = 0;
  int y = 0;
  int textureWidth = 0;
  int textureHeight = 0;
  bool inAtlas = false;
  // A text drawn glyph by glyph from the atlas (no texture of its own): where each glyph goes
  // in the picture, kept by the text cache.
  const std::vector<TextGlyph>* glyphs = nullptr;

  bool Shows() const { return texture != nullptr || glyphs != nullptr; }
};

// One glyph of a text drawn from the atlas: its picture, and its top left in the text's.
struct TextGlyph {
  TextureImage image;
  int left = 0;
  int top = 0;
};

}  // namespace engine
