#include "engine/backends/sdl/ReadableTexture.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

// The box around the pixels that are not fully transparent, and whether every pixel is fully
// opaque, as the runs tell: they begin and end at pixels that show.
void ReadRuns(const InkRuns& runs, int width, TextureImage& image) {
  image.inkLeft = width;
  image.inkTop = runs.Height();
  image.inkRight = 0;
  image.inkBottom = 0;
  bool opaque = runs.Height() == image.height;
  for (int y = 0; y < runs.Height(); ++y) {
    const InkRuns::Run* begin = runs.RowBegin(y);
    const InkRuns::Run* end = runs.RowEnd(y);
    opaque = opaque && end - begin == 1 && begin->kind == InkRuns::kOpaque && begin->start == 0 &&
             begin->end == width;
    if (begin == end) continue;
    image.inkLeft = std::min(image.inkLeft, static_cast<int>(begin->start));
    image.inkRight = std::max(image.inkRight, static_cast<int>((end - 1)->end));
    image.inkTop = std::min(image.inkTop, y);
    image.inkBottom = y + 1;
  }
  image.opaque = opaque;
  if (runs.Height() == 0) {
    // Too wide to cut into runs: all of it may show.
    image.inkLeft = image.inkTop = 0;
    image.inkRight = width;
    image.inkBottom = image.height;
  }
}

// The box of fully opaque pixels around the middle row's widest opaque run, as far up and
// down as rows are opaque across it.
void ReadOpaqueBox(const InkRuns& runs, TextureImage& image) {
  int rows = runs.Height();
  if (rows == 0) return;
  auto widest = [&runs](int y, int& left, int& right) {
    left = right = 0;
    for (const InkRuns::Run* run = runs.RowBegin(y); run != runs.RowEnd(y); ++run) {
      if (run->kind == InkRuns::kOpaque && run->end - run->start > right - left) {
        left = run->start;
        right = run->end;
      }
    }
    return right > left;
  };
  auto across = [&runs](int y, int left, int right) {
    for (const InkRuns::Run* run = runs.RowBegin(y); run != runs.RowEnd(y); ++run) {
      if (run->kind == InkRuns::kOpaque && run->start <= left && run->end >= right) return true;
    }
    return false;
  };
  int middle = rows / 2;
  int left = 0;
  int right = 0;
  if (!widest(middle, left, right)) return;
  int top = middle;
  int bottom = middle + 1;
  while (top > 0 && across(top - 1, left, right))
    --top;
  while (bottom < rows && across(bottom, left, right))
    ++bottom;
  image.opaqueLeft = left;
  image.opaqueTop = top;
  image.opaqueRight = right;
  image.opaqueBottom = bottom;
}

}  // namespace

TextureImage ReadableTexture::Make(SDL_Renderer* renderer, SDL_Surface* surface, uint32_t format,
                                   InkRuns& runs) {
  TextureImage image{
      SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h),
      surface->w, surface->h};
  if (!image.texture) return image;
  SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
  void* pixels = nullptr;
  int pitch = 0;
  // Converted straight into the texture: a room's background is not held three times over.
  if (SDL_LockTexture(image.texture, nullptr, &pixels, &pitch) != 0 ||
      SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, format, pixels, pitch) != 0) {
    SDL_DestroyTexture(image.texture);
    return {};
  }
  runs = InkRuns::Of(static_cast<const uint32_t*>(pixels), surface->w, surface->h, pitch / 4);
  SDL_UnlockTexture(image.texture);
  ReadRuns(runs, surface->w, image);
  ReadOpaqueBox(runs, image);
  return image;
}

ReadableTexture::Locked ReadableTexture::Lock(const TextureImage& image) {
  Locked locked;
  if (!image.texture) return locked;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(image.texture, nullptr, &pixels, &pitch) != 0) return locked;
  locked.pixels = static_cast<const uint32_t*>(pixels);
  locked.pitch = pitch / 4;
  return locked;
}

void ReadableTexture::Unlock(const TextureImage& image) {
  if (image.texture) SDL_UnlockTexture(image.texture);
}

}  // namespace engine
