#pragma once

struct SDL_Texture;

namespace engine {

class InkRuns;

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
  // A readable picture's rows cut into runs (ReadableTexture), kept by whoever keeps the
  // picture; none for pictures SDL alone draws.
  const InkRuns* runs = nullptr;
};

}  // namespace engine
