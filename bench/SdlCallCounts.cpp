// The SDL calls the drawing makes, counted on their way through (see SdlCallCounts.h). The
// program's link wraps them (bench/CMakeLists.txt), so the engine is measured as it is built;
// only the few types the calls pass are named here, by pointer, as SDL lays them out.
#include "SdlCallCounts.h"

#include <map>

namespace {

bench::SdlCallCounts counts;
// Streaming textures send what was locked when they are unlocked.
std::map<const void*, uint64_t> locked;

struct Rect {
  int x, y, w, h;
};

// The run of triangles SDL is gathering into one draw call: its texture and blend mode.
struct Run {
  bool open = false;
  const void* texture = nullptr;
  int blend = 0;
  bool clipped = false;
  Rect clip{};
} run;

void Break() {
  run.open = false;
}

}  // namespace

extern "C" {
struct SDL_Renderer;
struct SDL_Texture;
int SDL_GetTextureBlendMode(SDL_Texture*, int*);
int SDL_GetRenderDrawBlendMode(SDL_Renderer*, int*);
}

namespace {

// One more copy, geometry or fill: part of the run, or the start of a new draw call.
void Drawn(SDL_Renderer* renderer, SDL_Texture* texture) {
  ++counts.draws;
  int blend = 0;
  if (texture) {
    SDL_GetTextureBlendMode(texture, &blend);
  } else {
    SDL_GetRenderDrawBlendMode(renderer, &blend);
  }
  if (run.open && run.texture == texture && run.blend == blend) return;
  ++counts.batches;
  run.open = true;
  run.texture = texture;
  run.blend = blend;
}

}  // namespace

namespace bench {

SdlCallCounts SdlCallCounts::Now() {
  return counts;
}

}  // namespace bench

extern "C" {
struct SDL_Surface;

int __real_SDL_RenderCopy(SDL_Renderer*, SDL_Texture*, const void*, const void*);
int __real_SDL_RenderCopyF(SDL_Renderer*, SDL_Texture*, const void*, const void*);
int __real_SDL_RenderCopyEx(SDL_Renderer*, SDL_Texture*, const void*, const void*, double,
                            const void*, int);
int __real_SDL_RenderCopyExF(SDL_Renderer*, SDL_Texture*, const void*, const void*, double,
                             const void*, int);
int __real_SDL_RenderGeometry(SDL_Renderer*, SDL_Texture*, const void*, int, const int*, int);
int __real_SDL_RenderFillRect(SDL_Renderer*, const void*);
int __real_SDL_RenderFillRects(SDL_Renderer*, const void*, int);
int __real_SDL_RenderFillRectF(SDL_Renderer*, const void*);
int __real_SDL_RenderClear(SDL_Renderer*);
SDL_Texture* __real_SDL_CreateTextureFromSurface(SDL_Renderer*, SDL_Surface*);
int __real_SDL_UpdateTexture(SDL_Texture*, const Rect*, const void*, int);
int __real_SDL_LockTexture(SDL_Texture*, const Rect*, void**, int*);
void __real_SDL_UnlockTexture(SDL_Texture*);
int SDL_QueryTexture(SDL_Texture*, unsigned*, int*, int*, int*);

int __wrap_SDL_RenderCopy(SDL_Renderer* r, SDL_Texture* t, const void* s, const void* d) {
  Drawn(r, t);
  return __real_SDL_RenderCopy(r, t, s, d);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const void* s, const void* d) {
  Drawn(r, t);
  return __real_SDL_RenderCopyF(r, t, s, d);
}
int __wrap_SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const void* s, const void* d, double a,
                            const void* c, int f) {
  Drawn(r, t);
  return __real_SDL_RenderCopyEx(r, t, s, d, a, c, f);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const void* s, const void* d,
                             double a, const void* c, int f) {
  Drawn(r, t);
  return __real_SDL_RenderCopyExF(r, t, s, d, a, c, f);
}
int __wrap_SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const void* v, int nv, const int* i,
                              int ni) {
  Drawn(r, t);
  return __real_SDL_RenderGeometry(r, t, v, nv, i, ni);
}
int __wrap_SDL_RenderFillRect(SDL_Renderer* r, const void* rect) {
  Drawn(r, nullptr);
  return __real_SDL_RenderFillRect(r, rect);
}
int __wrap_SDL_RenderFillRects(SDL_Renderer* r, const void* rects, int n) {
  // One command of triangles for them all.
  if (n > 0) Drawn(r, nullptr);
  counts.draws += n > 1 ? static_cast<uint64_t>(n - 1) : 0;
  return __real_SDL_RenderFillRects(r, rects, n);
}
int __wrap_SDL_RenderFillRectF(SDL_Renderer* r, const void* rect) {
  Drawn(r, nullptr);
  return __real_SDL_RenderFillRectF(r, rect);
}
int __wrap_SDL_RenderClear(SDL_Renderer* r) {
  ++counts.draws;
  ++counts.batches;
  Break();
  return __real_SDL_RenderClear(r);
}
SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
  Break();
  SDL_Texture* texture = __real_SDL_CreateTextureFromSurface(r, s);
  int w = 0;
  int h = 0;
  if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0) {
    ++counts.uploads;
    counts.uploadBytes += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4;
  }
  return texture;
}
int __wrap_SDL_UpdateTexture(SDL_Texture* t, const Rect* rect, const void* pixels, int pitch) {
  int h = 0;
  if (rect) {
    h = rect->h;
  } else {
    SDL_QueryTexture(t, nullptr, nullptr, nullptr, &h);
  }
  ++counts.uploads;
  counts.uploadBytes += static_cast<uint64_t>(h) * static_cast<uint64_t>(pitch);
  // SDL sends what it has gathered before a texture it may draw from changes.
  Break();
  return __real_SDL_UpdateTexture(t, rect, pixels, pitch);
}
int __wrap_SDL_LockTexture(SDL_Texture* t, const Rect* rect, void** pixels, int* pitch) {
  int result = __real_SDL_LockTexture(t, rect, pixels, pitch);
  int h = 0;
  if (rect) {
    h = rect->h;
  } else {
    SDL_QueryTexture(t, nullptr, nullptr, nullptr, &h);
  }
  if (result == 0) locked[t] = static_cast<uint64_t>(h) * static_cast<uint64_t>(*pitch);
  return result;
}
void __wrap_SDL_UnlockTexture(SDL_Texture* t) {
  auto it = locked.find(t);
  if (it != locked.end()) {
    ++counts.uploads;
    counts.uploadBytes += it->second;
    locked.erase(it);
    Break();
  }
  __real_SDL_UnlockTexture(t);
}

int __real_SDL_RenderSetClipRect(SDL_Renderer*, const Rect*);
int __real_SDL_SetRenderTarget(SDL_Renderer*, SDL_Texture*);
int __real_SDL_RenderSetViewport(SDL_Renderer*, const Rect*);
int __real_SDL_RenderFlush(SDL_Renderer*);
void __real_SDL_RenderPresent(SDL_Renderer*);

// A clip that changes comes between two runs; the same clip again queues nothing.
int __wrap_SDL_RenderSetClipRect(SDL_Renderer* r, const Rect* rect) {
  bool clipped = rect != nullptr;
  bool same =
      clipped == run.clipped && (!clipped || (rect->x == run.clip.x && rect->y == run.clip.y &&
                                              rect->w == run.clip.w && rect->h == run.clip.h));
  if (!same) Break();
  run.clipped = clipped;
  if (clipped) run.clip = *rect;
  return __real_SDL_RenderSetClipRect(r, rect);
}
int __wrap_SDL_SetRenderTarget(SDL_Renderer* r, SDL_Texture* t) {
  Break();
  return __real_SDL_SetRenderTarget(r, t);
}
int __wrap_SDL_RenderSetViewport(SDL_Renderer* r, const Rect* rect) {
  Break();
  return __real_SDL_RenderSetViewport(r, rect);
}
int __wrap_SDL_RenderFlush(SDL_Renderer* r) {
  Break();
  return __real_SDL_RenderFlush(r);
}
void __wrap_SDL_RenderPresent(SDL_Renderer* r) {
  Break();
  __real_SDL_RenderPresent(r);
}
}
