#include "engine/backends/sdl/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/backends/sdl/SvgSizing.h"
#include "engine/backends/sdl/TextureAtlas.h"

namespace engine {

namespace {

// Room for one room's pictures (its full-screen background, the factory's parts, the windows
// over it) with some to spare for a window being resized: as many bytes as this many whole
// screens, since every picture grows with the screen (32 MiB at 1080 x 1920).
constexpr size_t kBudgetScreens = 4;
// Nothing drawn within this many frames (a second) goes for the budget: a room that needs more
// would otherwise rasterise the same pictures again and again.
constexpr uint64_t kRecentFrames = 60;
// A small window still keeps a room's small pictures.
constexpr size_t kLeastBudgetBytes = size_t{8} << 20;
// What a frame may spend making pictures ahead of their first draw: rasterising where there are
// no threads (the browser), uploading what threads rasterised elsewhere.
constexpr double kPrepareMs = 3;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kRasteriseAside = true;
#else
constexpr bool kRasteriseAside = false;
#endif
// Pictures rasterised aside at once, and the most pixels they may hold together (beyond the
// first): a background is rasterised aside alone, so making a room ahead costs no more memory
// than making it on the frame would.
constexpr size_t kRasterisingAside = 4;
constexpr size_t kAsideBytes = size_t{4} << 20;
// A sprite drawn at this many sizes is animated in size; later sizes are rasterised in steps of
// this share of the picture.
constexpr int kSteadySizes = 2;
constexpr double kSizeStep = 0.04;
// An opaque picture this big (a phone's whole screen is 7.9 MiB) hides all under it: a room's
// background, the boot scene's sky, the loading overlay. One that a frame did not draw belongs
// to a screen that has gone and goes with it, before the next room's pictures are made beside
// it; but a cover that hid something (the overlay) is kept for the next time it covers.
constexpr size_t kScreenBytes = size_t{4} << 20;
#ifdef __GLIBC__
// Free memory at the top of the heap past this much goes back to the system.
constexpr int kTrimThresholdBytes = 128 << 10;
// Past this size a picture's working memory goes back to the system at once.
constexpr size_t kTrimAfterBytes = size_t{4} << 20;
#endif

bool IsSvg(const std::string& file) {
  return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}

size_t PictureBytes(const TextureImage& image, const InkRuns& runs) {
  return static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4 + runs.Bytes();
}

bool FullyOpaque(SDL_Surface* surface) {
  const SDL_PixelFormat* format = surface->format;
  if (format->BytesPerPixel != 4) return false;
  if (format->Amask == 0) return true;
  if (SDL_MUSTLOCK(surface)) return false;
  for (int y = 0; y < surface->h; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                        y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      if ((row[x] & format->Amask) != format->Amask) return false;
    }
  }
  return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const std::string& spritesDirectory,
                         uint32_t readableFormat, TextureAtlas* atlas)
    : renderer_(renderer),
      files_(spritesDirectory),
      readableFormat_(readableFormat),
      atlas_(readableFormat ? nullptr : atlas) {
#ifdef __GLIBC__
  // Pictures are big blocks that come and go with rooms. Left to itself, glibc raises the size
  // it maps blocks at to the biggest one freed, then keeps twice that free at the top of its
  // heap: a room's background would hold 16 MiB of nothing after the room is left. Fixed
  // thresholds keep every picture its own mapping, given back when it goes.
  static const bool fixed = mallopt(M_TRIM_THRESHOLD, kTrimThresholdBytes) != 0;
  (void)fixed;
#endif
}

SpriteCache::~SpriteCache() {
  DropPending();
  for (auto& [key, entry] : entries_)
    Destroy(entry.image);
}

void SpriteCache::Destroy(const TextureImage& image) {
  if (image.inAtlas) {
    atlas_->Free(image);
  } else if (image.texture) {
    SDL_DestroyTexture(image.texture);
  }
}

TextureImage SpriteCache::Get(const SpriteAsset& sprite, int width, int height) {
  // Most draws of a frame ask again for what they asked for the frame before.
  auto recent = recent_.find({&sprite, width, height});
  if (recent != recent_.end() && recent->second.path == sprite.path) {
    recent->second.entry->second.lastUsed = frame_;
    recent->second.entry->second.lastDrawn = frame_;
    return recent->second.entry->second.image;
  }
  auto it = Find(sprite, width, height);
  it->second.lastUsed = frame_;
  it->second.lastDrawn = frame_;
  // Sizes count as they are first drawn, never as they are made ahead: what a frame draws
  // does not hang on how quickly pictures were made aside.
  if (!it->second.counted) {
    it->second.counted = true;
    if (std::get<1>(it->first) > 0) ++sizesOf_[std::get<0>(it->first)];
  }
  recent_[{&sprite, width, height}] = {sprite.path, it};
  return it->second.image;
}

SpriteCache::Key SpriteCache::KeyOf(const SpriteAsset& sprite, int width, int height,
                                    std::map<Key, Entry>::iterator& found) {
  std::string file = files_.FileOf(sprite);
  if (!IsSvg(file)) width = height = 0;
  Key key{file, width, height, 0};
  found = entries_.find(key);
  if (found == entries_.end() && width > 0 && sizesOf_[file] >= kSteadySizes) {
    // Animated in size: the nearest step up serves, stretched a little when drawn.
    int step = std::max(2, static_cast<int>(std::lround(std::max(width, height) * kSizeStep)));
    key = Key{file, (width + step - 1) / step * step, (height + step - 1) / step * step, 0};
    found = entries_.find(key);
  }
  return key;
}

bool SpriteCache::Prepare(const SpriteAsset& sprite, int width, int height) {
  // Something covers what is asked for here: this frame draws a cover.
  coveredFrame_ = frame_;
  if (width <= 0 || height <= 0) return true;
  std::map<Key, Entry>::iterator found;
  Key key = KeyOf(sprite, width, height, found);
  if (found == entries_.end()) {
    auto pending = pending_.find(key);
    if (pending != pending_.end()) pending->second.lastAsked = frame_;
    bool ready =
        pending != pending_.end() &&
        pending->second.surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (pending != pending_.end() && !ready) return false;
    if (!ready && kRasteriseAside && IsSvg(std::get<0>(key))) {
      // Rasterised on a thread of its own, a few at a time; uploaded on the frame once ready.
      size_t bytes =
          static_cast<size_t>(std::get<1>(key)) * static_cast<size_t>(std::get<2>(key)) * 4;
      if (pending_.size() >= kRasterisingAside ||
          (!pending_.empty() && pendingBytes_ + bytes > kAsideBytes)) {
        return false;
      }
      DropKeptUndrawn();
      std::string sized =
          SvgSizing::Resize(SvgText(std::get<0>(key)), std::get<1>(key), std::get<2>(key));
      pending_.emplace(
          key, Pending{std::async(std::launch::async, Rasterise, std::move(sized)), frame_});
      ++rasterisations_;
      return false;
    }
    auto started = std::chrono::steady_clock::now();
    if (!ready && preparedMs_ >= kPrepareMs) return false;
    found = Make(std::move(key));
    preparedMs_ +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
  }
  // Kept as if drawn: what a cover hides is about to show.
  found->second.lastUsed = frame_;
  return true;
}

void SpriteCache::Covering(const SpriteAsset& sprite, int width, int height) {
  std::map<Key, Entry>::iterator found;
  KeyOf(sprite, width, height, found);
  cover_ = found;
}

TextureImage SpriteCache::Peek(const SpriteAsset& sprite, int width, int height) {
  auto recent = recent_.find({&sprite, width, height});
  if (recent != recent_.end() && recent->second.path == sprite.path)
    return recent->second.entry->second.image;
  std::map<Key, Entry>::iterator found;
  KeyOf(sprite, width, height, found);
  return found == entries_.end() ? TextureImage{} : found->second.image;
}

void SpriteCache::Touch(const SpriteAsset& sprite, int width, int height) {
  auto recent = recent_.find({&sprite, width, height});
  if (recent != recent_.end() && recent->second.path == sprite.path) {
    recent->second.entry->second.lastUsed = frame_;
    recent->second.entry->second.lastDrawn = frame_;
    return;
  }
  std::map<Key, Entry>::iterator found;
  KeyOf(sprite, width, height, found);
  if (found == entries_.end()) return;
  found->second.lastUsed = frame_;
  found->second.lastDrawn = frame_;
}

bool SpriteCache::Ready(const SpriteAsset& sprite, int width, int height) {
  return !kRasteriseAside || Prepare(sprite, width, height);
}

std::map<SpriteCache::Key, SpriteCache::Entry>::iterator SpriteCache::Find(
    const SpriteAsset& sprite, int width, int height) {
  std::map<Key, Entry>::iterator it;
  Key key = KeyOf(sprite, width, height, it);
  if (it != entries_.end()) return it;
  return Make(std::move(key));
}

void SpriteCache::DropKeptUndrawn() {
  if (!keptFromLastScene_) return;
  keptFromLastScene_ = false;
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (it->second.fromLastScene && it->second.lastDrawn != frame_) {
      Drop(it);
    } else {
      it->second.fromLastScene = false;
    }
    it = next;
  }
}

std::map<SpriteCache::Key, SpriteCache::Entry>::iterator SpriteCache::Make(Key key) {
  DropKeptUndrawn();
  const std::string& file = std::get<0>(key);
  InkRuns runs;
  TextureImage image = Load(key, runs);
#ifdef __GLIBC__
  // Rasterising a big picture (a room's background) leaves big blocks of working memory
  // behind, as big as the picture; they go back at once.
  if (PictureBytes(image, runs) > kTrimAfterBytes) malloc_trim(0);
#endif
  if (!image.texture) std::fprintf(stderr, "solemill: cannot draw sprite %s\n", file.c_str());
  return Keep(std::move(key), image, std::move(runs));
}

TextureImage SpriteCache::GetTurned(const SpriteAsset& sprite, int width, int height,
                                    int quarterTurns) {
  quarterTurns = ((quarterTurns % 4) + 4) % 4;
  if (quarterTurns == 0 || !readableFormat_) return Get(sprite, width, height);
  std::string file = files_.FileOf(sprite);
  Key key{file, IsSvg(file) ? width : 0, IsSvg(file) ? height : 0, quarterTurns};
  auto it = entries_.find(key);
  if (it != entries_.end()) {
    it->second.lastUsed = frame_;
    it->second.lastDrawn = frame_;
    return it->second.image;
  }
  TextureImage upright = Get(sprite, width, height);
  InkRuns runs;
  TextureImage turned = Turn(upright, quarterTurns, runs);
  auto kept = Keep(std::move(key), turned, std::move(runs));
  kept->second.lastDrawn = frame_;
  return kept->second.image;
}

std::map<SpriteCache::Key, SpriteCache::Entry>::iterator SpriteCache::Keep(Key key,
                                                                           TextureImage image,
                                                                           InkRuns runs) {
  bytes_ += PictureBytes(image, runs);
  auto it = entries_.emplace(std::move(key), Entry{image, std::move(runs), frame_}).first;
  // The runs stay where the entry is for as long as it is kept.
  if (readableFormat_ && it->second.image.texture) it->second.image.runs = &it->second.runs;
  return it;
}

TextureImage SpriteCache::Turn(const TextureImage& upright, int quarterTurns, InkRuns& runs) {
  Locked from = Lock(upright);
  if (!from.pixels) return {};
  int w = upright.width;
  int h = upright.height;
  bool across = quarterTurns % 2 == 1;
  SDL_Surface* turned =
      SDL_CreateRGBSurfaceWithFormat(0, across ? h : w, across ? w : h, 32, readableFormat_);
  if (turned) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Clockwise on a screen whose y axis points down.
        int tx = quarterTurns == 1 ? h - 1 - y : quarterTurns == 2 ? w - 1 - x : y;
        int ty = quarterTurns == 1 ? x : quarterTurns == 2 ? h - 1 - y : w - 1 - x;
        Uint32* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(turned->pixels) + ty * turned->pitch);
        row[tx] = from.pixels[y * from.pitch + x];
      }
    }
  }
  Unlock(upright);
  if (!turned) return {};
  TextureImage image = Upload(turned, runs);
  SDL_FreeSurface(turned);
  return image;
}

SDL_Surface* SpriteCache::Rasterise(const std::string& sized) {
  SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(source);
  SDL_RWclose(source);
  return surface;
}

TextureImage SpriteCache::Load(const Key& key, InkRuns& runs) {
  const auto& [file, width, height, turns] = key;
  if (file.empty()) return {};
  SDL_Surface* surface = nullptr;
  if (auto pending = pending_.find(key); pending != pending_.end()) {
    // Made ahead and not ready yet: waiting is quicker than starting again.
    surface = pending->second.surface.get();
    pendingBytes_ -= pending->second.bytes;
    pending_.erase(pending);
  } else if (IsSvg(file)) {
    surface = Rasterise(SvgSizing::Resize(SvgText(file), width, height));
    ++rasterisations_;
  } else {
    surface = IMG_Load(file.c_str());
  }
  if (!surface) return {};
  TextureImage image = Upload(surface, runs);
  SDL_FreeSurface(surface);
  return image;
}

TextureImage SpriteCache::Upload(SDL_Surface* surface, InkRuns& runs) {
  if (readableFormat_) return ReadableTexture::Make(renderer_, surface, readableFormat_, runs);
  TextureImage image;
  if (atlas_) image = atlas_->Place(surface);
  if (!image.texture) {
    image = {SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  }
  image.opaque = FullyOpaque(surface);
  return image;
}

SpriteCache::Locked SpriteCache::Lock(const TextureImage& image) const {
  if (!readableFormat_) return {};
  return ReadableTexture::Lock(image);
}

void SpriteCache::Unlock(const TextureImage& image) const {
  if (readableFormat_) ReadableTexture::Unlock(image);
}

std::string SpriteCache::SvgText(const std::string& file) {
  // Read again for each size: a room's drawings are kept as pictures, not as text.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void SpriteCache::SetScreen(int width, int height) {
  size_t screen =
      static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1));
  budget_ = std::max(kBudgetScreens * screen * 4, kLeastBudgetBytes);
}

void SpriteCache::EndFrame() {
  preparedMs_ = 0;
  // Made aside at a size no longer asked for (a box that bumped meanwhile): it goes once it is
  // there, so it does not hold a place of the few made at once.
  for (auto it = pending_.begin(); it != pending_.end();) {
    bool ready = it->second.surface.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (ready && it->second.lastAsked != frame_) {
      if (SDL_Surface* made = it->second.surface.get()) SDL_FreeSurface(made);
      pendingBytes_ -= it->second.bytes;
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  DropKeptUndrawn();
  Evict();
  ++frame_;
}

void SpriteCache::DropPending() {
  for (auto& [key, pending] : pending_) {
    if (SDL_Surface* made = pending.surface.get()) SDL_FreeSurface(made);
  }
  pending_.clear();
  pendingBytes_ = 0;
}

void SpriteCache::SceneChanged() {
  DropPending();
  if (entries_.empty()) return;
  // The heads-up bar and the windows are rasterised again with the new room: a moment once a
  // room, against holding two rooms' pictures while the new one is drawn. But a scene that
  // loads under a cover (a room change under the loading overlay) drew only the cover and what
  // is over it last: the new scene shows the same at once, and nothing of the old room is kept.
  // What the new scene does not draw goes before it makes a picture of its own (the boot
  // scene's sky before the main scene's overlay).
  bool covered = frame_ > 0 && coveredFrame_ == frame_ - 1;
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    if (!covered || it->second.lastDrawn != frame_ - 1) {
      Drop(it);
    } else {
      it->second.fromLastScene = true;
      keptFromLastScene_ = true;
    }
    it = next;
  }
  sizesOf_.clear();
#ifdef __GLIBC__
  // The pictures were big blocks; give the memory back rather than keep it for the next room.
  malloc_trim(0);
#endif
}

void SpriteCache::Drop(std::map<Key, Entry>::iterator it) {
  recent_.clear();
  if (it == cover_) cover_ = entries_.end();
  bytes_ -= PictureBytes(it->second.image, it->second.runs);
  Destroy(it->second.image);
  entries_.erase(it);
}

void SpriteCache::Evict() {
  // Made ahead under a cover that has gone and never drawn: the room showed otherwise (its
  // robots put on their looks as the line started).
  bool covered = coveredFrame_ == frame_;
  if (covered && cover_ != entries_.end()) cover_->second.cover = true;
  cover_ = entries_.end();
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    const Entry& entry = it->second;
    bool gone = entry.lastUsed != frame_ && entry.image.opaque && !entry.cover &&
                PictureBytes(entry.image, entry.runs) >= kScreenBytes;
    bool unused = !covered && entry.lastDrawn == UINT64_MAX && entry.lastUsed != frame_;
    if (gone || unused) Drop(it);
    it = next;
  }
  while (bytes_ > budget_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      // The cover stays while its scene lives, whatever the budget: the next room change
      // shows it at once.
      if (it->second.cover) continue;
      if (oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    // What the last second drew stays, even over budget.
    if (oldest == entries_.end() || frame_ - oldest->second.lastUsed < kRecentFrames) return;
    Drop(oldest);
  }
}

}  // namespace engine
