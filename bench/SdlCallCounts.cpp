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

}  // namespace

namespace bench {

SdlCallCounts SdlCallCounts::Now() {
  return counts;
}

}  // namespace bench

extern "C" {
struct SDL_Renderer;
struct SDL_Texture;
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
  ++counts.draws;
  return __real_SDL_RenderCopy(r, t, s, d);
}
int __wrap_SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const void* s, const void* d) {
  ++counts.draws;
  return __real_SDL_RenderCopyF(r, t, s, d);
}
int __wrap_SDL_RenderCopyEx(SDL_Renderer* r, SDL_Texture* t, const void* s, const void* d, double a,
                            const void* c, int f) {
  ++counts.draws;
  return __real_SDL_RenderCopyEx(r, t, s, d, a, c, f);
}
int __wrap_SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const void* s, const void* d,
                             double a, const void* c, int f) {
  ++counts.draws;
  return __real_SDL_RenderCopyExF(r, t, s, d, a, c, f);
}
int __wrap_SDL_RenderGeometry(SDL_Renderer* r, SDL_Texture* t, const void* v, int nv, const int* i,
                              int ni) {
  ++counts.draws;
  return __real_SDL_RenderGeometry(r, t, v, nv, i, ni);
}
int __wrap_SDL_RenderFillRect(SDL_Renderer* r, const void* rect) {
  ++counts.draws;
  return __real_SDL_RenderFillRect(r, rect);
}
int __wrap_SDL_RenderFillRects(SDL_Renderer* r, const void* rects, int n) {
  counts.draws += n > 0 ? static_cast<uint64_t>(n) : 0;
  return __real_SDL_RenderFillRects(r, rects, n);
}
int __wrap_SDL_RenderFillRectF(SDL_Renderer* r, const void* rect) {
  ++counts.draws;
  return __real_SDL_RenderFillRectF(r, rect);
}
int __wrap_SDL_RenderClear(SDL_Renderer* r) {
  ++counts.draws;
  return __real_SDL_RenderClear(r);
}
SDL_Texture* __wrap_SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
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
  }
  __real_SDL_UnlockTexture(t);
}
}
