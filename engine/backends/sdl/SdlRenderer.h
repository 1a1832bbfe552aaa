#pragma once

#include <vector>

#include "engine/backends/sdl/SoftwareDraw.h"
#include "engine/backends/sdl/TextureImage.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Renderer.h"

struct SDL_FRect;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class SpriteCache;
class TextCache;
class TurnedCache;

// Draws what the scene asks for, in design units, onto an SDL renderer through the letterbox:
// tinted sprites (plain rectangles without one), bars and rings that are partly filled,
// labels, and the clips of scroll lists. Nothing spills out of the design area.
class SdlRenderer : public Renderer {
 public:
  // Given the software renderer's `picture` (and sprites and texts it can read), every copy,
  // turned or not, every radial fill of a sprite and every plain rectangle is drawn into it
  // directly, and the design area, which the caller has not cleared, is filled with `backdrop`
  // only when the first picture drawn does not cover it. SDL draws only what is left: plain
  // rectangles turned or filled radially.
  struct Direct {
    SDL_Surface* picture = nullptr;
    Color backdrop;
    // Where turned pictures are kept from one draw to the next (none: each is drawn afresh).
    TurnedCache* turned = nullptr;
  };

  // The still layer, kept by whoever draws frame after frame, and its pixels, made only while
  // it is used: a picture in the picture's own layout (`surface`) for direct drawing,
  // otherwise a texture SDL draws into (`texture`), at the picture's size.
  struct Layer {
    StillLayer plan;
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    Color backdrop;
    uint64_t framesCopied = 0;  // frames drawn over it
    void Release();
  };

  // `blank` is one white pixel, stretched for plain rectangles.
  SdlRenderer(SDL_Renderer* renderer, const Letterbox& box, SpriteCache& sprites, TextCache& texts,
              const TextureImage& blank, const Direct& direct);
  ~SdlRenderer() override;

  void DrawImage(const ImageDraw& image) override;
  void DrawText(const TextDraw& text) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  bool Covers(const ImageDraw& image) override;
  void Prepare(const ImageDraw& image) override;
  void Prepare(const TextDraw& text) override;
  bool Ready(const ImageDraw& image) override;
  bool Ready(const TextDraw& text) override;
  bool Hides(const ImageDraw& image, PixelBox& box) override;
  void SkipInside(const PixelBox& box) override;
  void Hidden(const ImageDraw& image) override;
  // A renderer that draws every frame may let a picture in motion wait until it is made
  // aside (Ready); one drawing a frame to keep makes every picture on the spot.
  void AllowLatePictures(bool allow) { latePictures_ = allow; }
  void UseStillLayer(Layer* layer) { layer_ = layer; }
  // Whether Hides answers at all (off: everything is drawn whole).
  void LeaveOutHidden(bool leave) { leaveOutHidden_ = leave; }

  StillLayer* Still() override { return layer_ ? &layer_->plan : nullptr; }
  PixelBox Screen() override;
  bool StillPixels(bool& made) override;
  void DropStill() override;
  bool BoxOf(const ImageDraw& image, PixelBox& box) override;
  bool BoxOf(const TextDraw& text, PixelBox& box) override;
  void BeginStill(const PixelBox& box) override;
  void EndStill() override;
  void DrawStill() override;
  void KeepStill(const ImageDraw& image) override;

 private:
  struct PixelClip {
    int x, y, w, h;
  };
  struct PictureSize {
    int width, height;
  };

  // The pixel size of the sprite's picture for a draw at `pixels`: its own, or while it grows
  // or shrinks, its largest in the motion (ImageDraw::motion).
  static PictureSize SizeOf(const ImageDraw& image, const Rect& pixels);

  struct TextLayout {
    float motion = 1;  // how much larger than its place it is laid out
    int size = 0;      // pixels
    int wrap = 0;      // pixels, 0 for none
  };
  TextLayout LayoutOf(const TextDraw& text) const;
  // Where the text's picture goes, whole pixels.
  SDL_Rect TextPlace(const TextDraw& text, const TextureImage& image, float motion) const;
  // The text's picture, laid out at its largest size in a motion (`motion` receives how much
  // larger than its place that is).
  TextureImage TextOf(const TextDraw& text, float& motion);
  void DrawBar(const ImageDraw& image, const Rect& pixels, const TextureImage& picture);
  // The image drawn only around `skip`, a band at a time.
  void DrawAround(const ImageDraw& image, const PixelBox& skip);
  // `source` is the part of the picture shown; none for a plain rectangle.
  void DrawUpright(const ImageDraw& image, const TextureImage& picture, const SDL_Rect* source,
                   const SDL_FRect& target);
  bool IsBlank(const TextureImage& picture) const {
    return picture.texture == blank_.texture && picture.x == blank_.x && picture.y == blank_.y;
  }
  // Where the part `source` of the picture (all of it for a plain rectangle) is in its texture.
  SDL_Rect InTexture(const TextureImage& picture, const SDL_Rect* source) const;
  // False when the image is not at a quarter turn.
  bool DrawQuarterTurned(const ImageDraw& image, const Rect& pixels, const SDL_FRect& target);
  void DrawTurned(const ImageDraw& image, const Rect& pixels, const TextureImage& picture,
                  const SDL_Rect& source, const SDL_FRect& target);
  void DrawFan(const ImageDraw& image, const Rect& pixels, const TextureImage& picture);
  void DrawDirect(const TextureImage& picture, const SDL_Rect& source, SoftwareDraw::Copy& copy,
                  Color color);
  // A readable picture's part into `place` of the picture, pixel for pixel or stretched;
  // `converted`, blended as SDL blends a picture it converts from another layout.
  void DrawCopy(const TextureImage& picture, const SDL_Rect& source, const SDL_Rect& place,
                Color color, bool converted = false);
  // The picture, with whatever SDL has queued for it drawn first.
  SoftwareDraw::Pixels Target();
  SoftwareDraw::Clip CurrentClip() const;
  uint32_t Mapped(Color color) const;
  // Fills the design area before the first thing drawn, unless that covers it.
  void FillArea(bool covered);
  void ApplyClip();

  SDL_Renderer* renderer_;
  Letterbox box_;
  SpriteCache& sprites_;
  TextCache& texts_;
  TextureImage blank_;
  Direct direct_;
  bool areaPending_ = false;
  bool latePictures_ = false;
  bool leaveOutHidden_ = true;
  Layer* layer_ = nullptr;
  SDL_Surface* framePicture_ = nullptr;  // the picture while the layer is drawn into
  std::vector<PixelClip> clips_;
  PixelBox skip_;  // what the next draw need not reach
};

}  // namespace engine
