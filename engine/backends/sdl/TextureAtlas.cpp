/*
 * Packs small pictures into shared square textures and answers TextureImages that say where each
 * one lies. Place checks the size with Takes, asks the shelves of each page in turn for room,
 * opens a new page when none has it, and uploads the picture together with its border. Free works
 * the place back from the image's own fields, so they must still be as Place set them.
 */
#include "engine/backends/sdl/TextureAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/AtlasBorder.h"

namespace engine {

namespace {

// The border around each picture.
constexpr int kGutter = 1;
// Pictures larger than this share of a page's side, or of its area, keep their own textures:
// drawn one at a time anyway, they would leave most of a page empty when they go.
constexpr int kLargestSideShare = 2;   // half the side
constexpr int kLargestAreaShare = 16;  // a sixteenth of the area

}  // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer, int pageSize)
    : renderer_(renderer), pageSize_(pageSize) {
  // A renderer's texture limit caps the page on either side; a limit of 0 counts as none given,
  // and a failed query leaves the asked size.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    if (info.max_texture_width > 0) pageSize_ = std::min(pageSize_, info.max_texture_width);
    if (info.max_texture_height > 0) pageSize_ = std::min(pageSize_, info.max_texture_height);
  }
}

// Page doesn't free its texture itself, so this has to run while the renderer still exists.
TextureAtlas::~TextureAtlas() {
  for (Page& page : pages_)
    SDL_DestroyTexture(page.texture);
}

// The border counts towards both limits. With 2048 pages the area limit is 262144: a 510 by 510
// picture takes 512 by 512 and just fits, while 511 by 511 takes 263169 and doesn't.
bool TextureAtlas::Takes(int width, int height) const {
  int w = width + 2 * kGutter;
  int h = height + 2 * kGutter;
  return width > 0 && height > 0 && w <= pageSize_ / kLargestSideShare &&
         h <= pageSize_ / kLargestSideShare &&
         static_cast<int64_t>(w) * h <=
             static_cast<int64_t>(pageSize_) * pageSize_ / kLargestAreaShare;
}

TextureImage TextureAtlas::Place(SDL_Surface* surface, Border border) {
  if (!surface || !Takes(surface->w, surface->h)) return {};
  std::vector<uint32_t> pixels(static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h));
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                        surface->w * 4) != 0) {
    return {};
  }
  return Place(pixels.data(), surface->w, surface->h, surface->w * 4, border);
}

TextureImage TextureAtlas::Place(const uint32_t* pixels, int width, int height, int pitch,
                                 Border border) {
  if (!Takes(width, height)) return {};
  int w = width + 2 * kGutter;
  int h = height + 2 * kGutter;
  int x = 0;
  int y = 0;
  Page* page = nullptr;
  for (Page& candidate : pages_) {
    if (candidate.shelves->Take(w, h, x, y)) {
      page = &candidate;
      break;
    }
  }
  if (!page) {
    Page added;
    added.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      pageSize_, pageSize_);
    if (!added.texture) return {};
    SDL_SetTextureBlendMode(added.texture, SDL_BLENDMODE_BLEND);
    added.shelves = std::make_unique<AtlasShelves>(pageSize_, pageSize_);
    if (!added.shelves->Take(w, h, x, y)) {
      // The page isn't in pages_ yet, so the destructor would never reach this texture.
      SDL_DestroyTexture(added.texture);
      return {};
    }
    pages_.push_back(std::move(added));
    page = &pages_.back();
  }
  // The picture with its border, sent at once.
  AtlasBorder::Framed(pixels, width, height, pitch, kGutter, border == Border::kEdge, 0x00ffffffu,
                      scratch_);
  SDL_Rect place{x, y, w, h};
  SDL_UpdateTexture(page->texture, &place, scratch_.data(), w * 4);
  ++placements_;
  TextureImage image;
  image.texture = page->texture;
  image.width = width;
  image.height = height;
  // The image leaves the border out: a 30 by 10 picture given the 32 by 12 place at 0, 0 is
  // answered at 1, 1.
  image.x = x + kGutter;
  image.y = y + kGutter;
  image.textureWidth = pageSize_;
  image.textureHeight = pageSize_;
  image.inAtlas = true;
  image.inkRight = width;
  image.inkBottom = height;
  return image;
}

void TextureAtlas::Free(const TextureImage& image) {
  if (!image.inAtlas) return;
  for (auto page = pages_.begin(); page != pages_.end(); ++page) {
    if (page->texture != image.texture) continue;
    // The border is added back so that the shelves get the very rectangle they handed out.
    page->shelves->Give(image.x - kGutter, image.y - kGutter, image.width + 2 * kGutter,
                        image.height + 2 * kGutter);
    if (page->shelves->Empty()) {
      SDL_DestroyTexture(page->texture);
      pages_.erase(page);
    }
    return;
  }
}

}  // namespace engine
