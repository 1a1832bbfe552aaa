#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backends/sdl/FontFiles.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/TextureImage.h"
#include "engine/math/Geometry.h"
#include "engine/render/Letterbox.h"
#include "engine/render/Picture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Engine;
class FontLibrary;
class SpriteCache;
class TextCache;
class TextureAtlas;
class TurnedCache;

// Where the game is drawn: a resizable portrait window on the display, or a picture in memory
// drawn by the software renderer (the same pixels on every run, no display needed).
class SdlCanvas {
 public:
  struct Setup {
    // Window points, or the picture's pixels; 0 fits a window to the display.
    int width = 0;
    int height = 0;
    std::string spritesDirectory;
    FontFiles fonts;
    std::string title = "Solemill";
    // A picture in memory draws turned sprites and radial fills itself and clears only the
    // bars (SdlRenderer::Direct); off, SDL draws everything, as a window's renderer does.
    bool directDrawing = true;
    // What stays the same from frame to frame is composed once and copied (StillLayer).
    bool stillLayer = true;
    // Where SDL draws (a window's renderer, or offscreen without direct drawing), small
    // pictures, texts and glyphs share the pages of an atlas (TextureAtlas); off, each has a
    // texture of its own.
    bool atlas = true;
    // What an opaque picture drawn later hides whole (a window's panel over the room) is not
    // drawn, and a big picture partly under it is drawn only around it (direct drawing).
    bool leaveOutHidden = true;
  };

  // Nothing, with the reason in `error`, when there is no display or no readable font.
  static std::unique_ptr<SdlCanvas> OpenWindow(const Setup& setup, std::string& error);
  static std::unique_ptr<SdlCanvas> Offscreen(const Setup& setup, std::string& error);
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;
  ~SdlCanvas();

  // The scene and then the overlay pass, as they are at this moment. A window growing open
  // for the first time may show a few frames into its motion, once its pictures are made
  // aside (SdlRenderer::AllowLatePictures), so that no frame waits for them.
  void Draw(Engine& engine);
  // The same with every picture made on the spot: a frame to keep (a screenshot, a shot).
  void DrawWhole(Engine& engine);
  // Shows what was drawn (waiting for the display's refresh when it syncs).
  void Present();
  Picture Capture() const;
  // Reads what happened to the window while a script drives the game (touches and focus are
  // the script's business); true once the player has closed it.
  bool PollClosed();

  int PixelWidth() const;
  int PixelHeight() const;
  Letterbox Box() const { return Letterbox::Fit(PixelWidth(), PixelHeight()); }
  // A point of the window (in points, as the mouse reports it) in design units.
  Vec2 WindowPointToDesign(int x, int y) const;
  // A point as a fraction of the window (as touches report it) in design units.
  Vec2 WindowFractionToDesign(float x, float y) const;
  SDL_Window* Window() const { return window_; }
  const SpriteCache& Sprites() const { return *sprites_; }
  const TextCache& Texts() const { return *texts_; }
  // Pictures placed in the atlas so far, each one sent to the renderer (none without one).
  size_t AtlasPlacements() const;
  // Frames drawn over the still layer so far.
  uint64_t StillFrames() const { return still_ ? still_->framesCopied : 0; }

 private:
  SdlCanvas() = default;
  bool Finish(const Setup& setup, std::string& error);
  void DrawScene(Engine& engine, bool latePictures);
  void ClearBars();

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* blankTexture_ = nullptr;
  TextureImage blank_;
  std::unique_ptr<SdlRenderer::Layer> still_;
  bool direct_ = false;
  bool stillLayer_ = true;
  bool leaveOutHidden_ = true;
  int64_t sceneLoads_ = -1;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<TurnedCache> turned_;
  // Where a renderer on the graphics card keeps small pictures together; none offscreen.
  std::unique_ptr<TextureAtlas> atlas_;
};

}  // namespace engine
