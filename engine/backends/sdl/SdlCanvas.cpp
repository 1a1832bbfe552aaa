/*
 * Opens a window, or a picture in memory, with an SDL renderer on it, and draws each frame in two
 * passes: the engine's scene through an SdlRenderer, then its overlay through an SdlGui. Both ways
 * of opening end in Finish, which makes the fonts and caches the passes draw from. direct_ has to
 * be settled before that, because it decides the caches' pixel format and whether there is an
 * atlas or a cache of turned pictures. Present shows the frame and Capture reads it back.
 */
#include "engine/backends/sdl/SdlCanvas.h"

#include <SDL.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/backends/sdl/FontLibrary.h"
#include "engine/backends/sdl/SdlGui.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/backends/sdl/SpriteCache.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TextureAtlas.h"
#include "engine/backends/sdl/TurnedCache.h"

namespace engine {

namespace {

// The bars beside the design area on screens of another shape.
constexpr SDL_Color kBars{12, 13, 20, 255};
// A window may be made small, but not so small that the buttons cannot be hit.
constexpr int kMinimumWidth = 270;
constexpr int kMinimumHeight = 480;

// A portrait window as tall as the display comfortably allows.
void FitToDisplay(int& width, int& height) {
  SDL_Rect usable{0, 0, 1080, 1920};
  SDL_GetDisplayUsableBounds(0, &usable);
  height = usable.h * 9 / 10;
  width = height * 9 / 16;
  // A narrow display limits the width instead: 600 by 1200 usable gives 1080 tall and 607 wide,
  // over the 540 allowed, so the window becomes 540 by 960.
  if (width > usable.w * 9 / 10) {
    width = usable.w * 9 / 10;
    height = width * 16 / 9;
  }
}

}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::OpenWindow(const Setup& setup, std::string& error) {
  std::unique_ptr<SdlCanvas> canvas(new SdlCanvas());
  int width = setup.width;
  int height = setup.height;
  // One missing dimension is enough to replace both, so the portrait shape holds.
  if (width <= 0 || height <= 0) FitToDisplay(width, height);
  canvas->window_ =
      SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!canvas->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(canvas->window_, kMinimumWidth, kMinimumHeight);
  canvas->renderer_ =
      SDL_CreateRenderer(canvas->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // direct_ stays false even with this software renderer, as there is no surface_ to draw into.
  if (!canvas->renderer_) {
    canvas->renderer_ = SDL_CreateRenderer(canvas->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!canvas->renderer_) {
    // On each early return the destructor gives back what was already made; it checks these
    // handles for null.
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  if (!canvas->Finish(setup, error)) return nullptr;
  return canvas;
}

std::unique_ptr<SdlCanvas> SdlCanvas::Offscreen(const Setup& setup, std::string& error) {
  std::unique_ptr<SdlCanvas> canvas(new SdlCanvas());
  int width = setup.width > 0 ? setup.width : static_cast<int>(Letterbox::kDesignWidth);
  int height = setup.height > 0 ? setup.height : static_cast<int>(Letterbox::kDesignHeight);
  canvas->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (canvas->surface_) canvas->renderer_ = SDL_CreateSoftwareRenderer(canvas->surface_);
  if (!canvas->renderer_) {
    error = std::string("cannot draw a picture: ") + SDL_GetError();
    return nullptr;
  }
  // RGBA32 fixes the order of bytes in memory, so alpha is the top byte of a pixel only on a
  // little-endian machine. Elsewhere the mask differs and SDL draws everything.
  canvas->direct_ = canvas->renderer_ && setup.directDrawing &&
                    canvas->surface_->format->BytesPerPixel == 4 &&
                    canvas->surface_->format->Amask == 0xff000000u;
  if (!canvas->Finish(setup, error)) return nullptr;
  return canvas;
}

bool SdlCanvas::Finish(const Setup& setup, std::string& error) {
  stillLayer_ = setup.stillLayer;
  leaveOutHidden_ = setup.leaveOutHidden;
  fonts_ = std::make_unique<FontLibrary>(setup.fonts);
  if (!fonts_->Check(error)) return false;
  // Made before the caches, which are handed its pointer, or null when there is none.
  if (!direct_ && setup.atlas) atlas_ = std::make_unique<TextureAtlas>(renderer_);
  texts_ = std::make_unique<TextCache>(renderer_, *fonts_, direct_ ? surface_->format->format : 0,
                                       atlas_.get());
  sprites_ = std::make_unique<SpriteCache>(renderer_, setup.spritesDirectory,
                                           direct_ ? surface_->format->format : 0, atlas_.get());
  if (direct_) turned_ = std::make_unique<TurnedCache>();
  // Plain rectangles stretch one white pixel: in the atlas, the middle of three by three, so
  // that they are drawn together with the pictures around them.
  SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  if (atlas_) blank_ = atlas_->Place(white);
  // Also false when there is no atlas, so a blank of its own is the fallback in both cases.
  if (blank_.texture) {
    // Steps in from the white border: a block placed at (10, 20) gives the pixel at (11, 21), with
    // white on every side should sampling stray past its edge.
    blank_.x += 1;
    blank_.y += 1;
    blank_.width = blank_.height = 1;
  } else {
    SDL_Rect pixel{0, 0, 1, 1};
    SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_BlitSurface(white, &pixel, one, nullptr);
    blankTexture_ = SDL_CreateTextureFromSurface(renderer_, one);
    SDL_FreeSurface(one);
    SDL_SetTextureBlendMode(blankTexture_, SDL_BLENDMODE_BLEND);
    blank_ = {blankTexture_, 1, 1};
  }
  // Lets SdlRenderer count a plain rectangle of full alpha as covering the design area, which then
  // needs no backdrop.
  blank_.opaque = true;
  SDL_FreeSurface(white);
  return true;
}

SdlCanvas::~SdlCanvas() {
  if (still_) still_->Release();
  // Pictures belong to the renderer: they go first.
  sprites_.reset();
  // The text cache was given a reference to the fonts, so it goes before them; the atlas likewise
  // outlives both caches.
  texts_.reset();
  fonts_.reset();
  if (blankTexture_) SDL_DestroyTexture(blankTexture_);
  atlas_.reset();
  // The renderer goes before the surface or window it draws on.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

size_t SdlCanvas::AtlasPlacements() const {
  return atlas_ ? atlas_->Placements() : 0;
}

int SdlCanvas::PixelWidth() const {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, nullptr);
  return width;
}

int SdlCanvas::PixelHeight() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  return height;
}

// In a window 400 points wide with 800 pixels across, x = 100 becomes pixel 200 before the
// letterbox is undone. Offscreen the points stay 0 and the factor is 1.
Vec2 SdlCanvas::WindowPointToDesign(int x, int y) const {
  int points = 0;
  int pointsHigh = 0;
  if (window_) SDL_GetWindowSize(window_, &points, &pointsHigh);
  // HiDPI screens have more pixels than points.
  float across = points > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(points) : 1;
  float down =
      pointsHigh > 0 ? static_cast<float>(PixelHeight()) / static_cast<float>(pointsHigh) : 1;
  return Box().ToDesign({static_cast<float>(x) * across, static_cast<float>(y) * down});
}

Vec2 SdlCanvas::WindowFractionToDesign(float x, float y) const {
  return Box().ToDesign(
      {x * static_cast<float>(PixelWidth()), y * static_cast<float>(PixelHeight())});
}

void SdlCanvas::Draw(Engine& engine) {
  DrawScene(engine, true);
}

void SdlCanvas::DrawWhole(Engine& engine) {
  DrawScene(engine, false);
}

void SdlCanvas::DrawScene(Engine& engine, bool latePictures) {
  // sceneLoads_ starts at -1, so a first frame with a count of zero or more also tells the cache.
  if (engine.GetSceneLoads() != sceneLoads_) {
    sceneLoads_ = engine.GetSceneLoads();
    sprites_->SceneChanged();
  }
  sprites_->SetScreen(PixelWidth(), PixelHeight());
  // ClearBars fills through the renderer's clip, which must be lifted for the bars to be reached.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
  SdlRenderer::Direct direct;
  if (direct_) {
    // The scene's background covers the design area: only the bars need clearing.
    ClearBars();
    direct.picture = surface_;
    direct.backdrop = {kBars.r, kBars.g, kBars.b, kBars.a};
    direct.turned = turned_.get();
  } else {
    SDL_RenderClear(renderer_);
  }
  {
    // This scope ends the scene before the overlay starts: the destructor fills a design area
    // still waiting for its backdrop, which would otherwise paint over the labels, and lifts the
    // clip.
    SdlRenderer scene(renderer_, Box(), *sprites_, *texts_, blank_, direct);
    scene.AllowLatePictures(latePictures);
    scene.LeaveOutHidden(leaveOutHidden_);
    // Kept by the canvas because the SdlRenderer lives for one frame only.
    if (!still_ && stillLayer_) {
      still_ = std::make_unique<SdlRenderer::Layer>();
      still_->backdrop = {kBars.r, kBars.g, kBars.b, kBars.a};
    }
    scene.UseStillLayer(still_.get());
    engine.Render(scene);
  }
  SdlGui overlay(renderer_, PixelWidth(), PixelHeight(), *texts_);
  engine.RunGui(overlay);
  sprites_->EndFrame();
  if (turned_) turned_->EndFrame();
  // Ended after both passes, since the overlay's labels come from this cache too.
  texts_->EndFrame();
}

void SdlCanvas::ClearBars() {
  int width = PixelWidth();
  int height = PixelHeight();
  Rect area = Box().Area();
  // The far edges below add the rounded size rather than round the edge itself. With left 10.4 and
  // width 100.3 the clip covers columns 10 to 109 and the bar starts at 110; rounding 110.7 would
  // start it at 111 and leave a column uncleared.
  int left = static_cast<int>(std::lround(area.Left()));
  int top = static_cast<int>(std::lround(area.Top()));
  // The same whole pixels as the scene's clip.
  int right = left + static_cast<int>(std::lround(area.size.x));
  int bottom = top + static_cast<int>(std::lround(area.size.y));
  // The side bars span only the height between the other two, so no pixel is filled twice.
  SDL_Rect bars[4] = {{0, 0, width, top},
                      {0, bottom, width, height - bottom},
                      {0, top, left, bottom - top},
                      {right, top, width - right, bottom - top}};
  // The colour is the one DrawScene set just before the call.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  }
}

void SdlCanvas::Present() {
  SDL_RenderPresent(renderer_);
}

bool SdlCanvas::PollClosed() {
  bool closed = false;
  SDL_Event event;
  // Empties the whole queue even after a close is found, and `closed` stays true through later
  // events.
  while (SDL_PollEvent(&event)) {
    closed = closed || event.type == SDL_QUIT ||
             (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
  }
  return closed;
}

Picture SdlCanvas::Capture() const {
  Picture picture;
  picture.width = PixelWidth();
  picture.height = PixelHeight();
  // Four bytes a pixel, multiplied as size_t: 1080 by 1920 takes 8294400. For a window, capture
  // before Present, after which SDL no longer vouches for the back buffer.
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height * 4);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                       picture.width * 4);
  return picture;
}

}  // namespace engine
