#pragma once

#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SpriteCache;
class TextCache;
struct TextureImage;

// Draws what the scene asks for, in design units, onto an SDL renderer through the letterbox:
// tinted sprites (plain rectangles without one), bars and rings that are partly filled,
// labels, and the clips of scroll lists. Nothing spills out of the design area.
class SdlRenderer : public Renderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, const Letterbox& box, SpriteCache& sprites, TextCache& texts,
              SDL_Texture* blank);
  ~SdlRenderer() override;

  void DrawImage(const ImageDraw& image) override;
  void DrawText(const TextDraw& text) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;

 private:
  struct PixelClip {
    int x, y, w, h;
  };

  void DrawBar(const ImageDraw& image, const Rect& pixels, const TextureImage& picture);
  void DrawFan(const ImageDraw& image, const Rect& pixels, const TextureImage& picture);
  void ApplyClip();

  SDL_Renderer* renderer_;
  Letterbox box_;
  SpriteCache& sprites_;
  TextCache& texts_;
  SDL_Texture* blank_;
  std::vector<PixelClip> clips_;
};

}  // namespace engine
