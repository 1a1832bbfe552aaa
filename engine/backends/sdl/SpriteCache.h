#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <tuple>

#include "engine/backends/headless/DirectoryResources.h"
#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/ReadableTexture.h"
#include "engine/backends/sdl/TextureImage.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class TextureAtlas;

// Sprites rasterised from their SVG files once at each pixel size they are drawn, not every
// frame. PNG sprites load once at their own size and are scaled. The least recently drawn
// pictures go when the cache outgrows its budget (four screens of pixels; nothing the last
// second drew goes for it), and
// at a room change all of them go before the new room is drawn: two rooms' pictures are never
// held at once.
class SpriteCache {
 public:
  // A `readableFormat` (an SDL pixel format, 0 for none) keeps every picture in that format
  // where the software renderer's own drawing can read it (SpriteCache::Lock).
  // Otherwise an `atlas` (or none) takes the small pictures, so that SDL draws them together.
  SpriteCache(SDL_Renderer* renderer, const std::string& spritesDirectory,
              uint32_t readableFormat = 0, TextureAtlas* atlas = nullptr);
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;
  ~SpriteCache();

  TextureImage Get(const SpriteAsset& sprite, int width, int height);
  // Makes the picture a later Get will ask for and keeps it as if drawn (something covers it
  // this frame, as the loading overlay covers the room it loads); false when it is still
  // to be made. SVG pictures are rasterised on threads of their own where there are threads
  // (a few at a time, uploaded at a later Prepare or the Get that needs one), otherwise on the
  // frame while its few milliseconds for making pictures ahead last.
  bool Prepare(const SpriteAsset& sprite, int width, int height);
  // Whether Get would answer without rasterising on the spot: true at once where there are no
  // threads; otherwise the picture is made ahead (as Prepare does) and true once it is there.
  bool Ready(const SpriteAsset& sprite, int width, int height);
  // The picture that covers the whole screen this frame (Renderer::Covers): one that hid
  // something (the loading overlay over a room) is kept while its scene lives, for the next
  // time it covers (a room change shows it at once).
  void Covering(const SpriteAsset& sprite, int width, int height);
  // The picture Get would answer when it is there already; none otherwise. Nothing is made,
  // counted or kept by it.
  TextureImage Peek(const SpriteAsset& sprite, int width, int height);
  // A picture drawn from somewhere else this frame (the still layer) is still wanted.
  void Touch(const SpriteAsset& sprite, int width, int height);
  // A readable picture turned `quarterTurns` quarters clockwise, made once from the upright
  // one (belts lie at a quarter turn: copying is much cheaper than turning every frame).
  TextureImage GetTurned(const SpriteAsset& sprite, int width, int height, int quarterTurns);
  // The pixels of a readable picture until Unlock; null pixels when it is not readable.
  using Locked = ReadableTexture::Locked;
  Locked Lock(const TextureImage& image) const;
  void Unlock(const TextureImage& image) const;
  // The screen's size in pixels, which the budget of pictures kept follows.
  void SetScreen(int width, int height);
  // The scenes were loaded anew: the pictures of the old ones go, but for what the last frame
  // drew when it was covered.
  void SceneChanged();
  void EndFrame();
  size_t Rasterisations() const { return rasterisations_; }
  size_t Bytes() const { return bytes_; }
  size_t Pictures() const { return entries_.size(); }

 private:
  using Key = std::tuple<std::string, int, int, int>;  // file, size, quarter turns
  struct Entry {
    TextureImage image;
    InkRuns runs;                     // the image's, for readable pictures
    uint64_t lastUsed = 0;            // drawn or made ahead
    uint64_t lastDrawn = UINT64_MAX;  // drawn (never: the largest)
    bool fromLastScene = false;       // kept through a scene change, not drawn since
    bool counted = false;             // among its file's sizes (sizesOf_)
    bool cover = false;               // hid what was under it (the loading overlay)
  };

  // The sprite's picture at this size (or the size step that serves it), rasterised when
  // there is none.
  std::map<Key, Entry>::iterator Find(const SpriteAsset& sprite, int width, int height);
  // The key that serves the sprite at this size, and its entry (end() when there is none).
  Key KeyOf(const SpriteAsset& sprite, int width, int height,
            std::map<Key, Entry>::iterator& found);
  // Rasterises and keeps the picture of `key`.
  std::map<Key, Entry>::iterator Make(Key key);
  TextureImage Load(const Key& key, InkRuns& runs);
  static SDL_Surface* Rasterise(const std::string& sizedSvg);
  // Lets go of what a scene change kept and the new scene has not drawn.
  void DropKeptUndrawn();
  // Waits for the pictures being rasterised aside and lets go of them.
  void DropPending();
  TextureImage Upload(SDL_Surface* surface, InkRuns& runs);
  TextureImage Turn(const TextureImage& upright, int quarterTurns, InkRuns& runs);
  std::map<Key, Entry>::iterator Keep(Key key, TextureImage image, InkRuns runs);
  std::string SvgText(const std::string& file);
  void Evict();
  void Drop(std::map<Key, Entry>::iterator it);
  void Destroy(const TextureImage& image);

  SDL_Renderer* renderer_;
  DirectoryResources files_;
  std::map<Key, Entry> entries_;
  uint32_t readableFormat_;
  TextureAtlas* atlas_;
  size_t bytes_ = 0;
  size_t budget_ = size_t{32} << 20;
  size_t rasterisations_ = 0;
  // How many sizes each SVG file has been rasterised at since the scenes were loaded: one
  // that keeps changing size (a box's bump, a pulsing ring) is rasterised in steps.
  std::map<std::string, int> sizesOf_;
  // What each sprite asked for at a size was last answered with, while no picture has gone
  // since (checked against the asset's path: an asset that went may leave its address to a
  // new one).
  struct Recent {
    std::string path;
    std::map<Key, Entry>::iterator entry;
  };
  std::map<std::tuple<const SpriteAsset*, int, int>, Recent> recent_;
  uint64_t frame_ = 0;
  uint64_t coveredFrame_ = UINT64_MAX;
  std::map<Key, Entry>::iterator cover_ = entries_.end();  // this frame's, or end()
  bool keptFromLastScene_ = false;
  double preparedMs_ = 0;  // spent this frame making pictures ahead
  // Pictures being made ahead on threads of their own.
  struct Pending {
    std::future<SDL_Surface*> surface;
    uint64_t lastAsked = 0;
    size_t bytes = 0;
  };
  std::map<Key, Pending> pending_;
  size_t pendingBytes_ = 0;
};

}  // namespace engine
