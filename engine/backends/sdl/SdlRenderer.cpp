#include "engine/backends/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backends/sdl/ReadableTexture.h"
#include "engine/backends/sdl/SpriteCache.h"
#include "engine/backends/sdl/TextCache.h"
#include "engine/backends/sdl/TurnedCache.h"
#include "engine/render/FillShape.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// The rectangle the sprite takes when it keeps its own shape inside the object's.
Rect Fitted(const Rect& rect, Vec2 natural) {
  // A sprite without a size has no shape to keep and takes the whole rectangle.
  if (natural.x <= 0 || natural.y <= 0) return rect;
  // The smaller ratio fits both ways: a 100 x 50 sprite in a 200 x 200 rectangle gets min(2, 4) =
  // 2 and is drawn 200 x 100, centred.
  float scale = std::min(rect.size.x / natural.x, rect.size.y / natural.y);
  return {rect.center, natural * scale};
}

// SDL keeps the tint on the texture, which later draws share through the caches, so it is set anew
// for each copy.
void Tint(SDL_Texture* texture, Color color) {
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
}

// A whole picture rasterised at the size `width` x `height` asks for: copied pixel for pixel,
// where a fraction cut off the place would have it stretched by one pixel. One from a size step
// (a sprite animated in size) is stretched to the place.
SDL_Rect AtOwnSize(SDL_Rect place, const TextureImage& picture, float width, float height) {
  // A width of 100.6 is cut to 100 in the place but rasterised at 101; the rounded width matches
  // the picture, so the place grows to 101 and nothing is squeezed.
  if (picture.width == std::lround(width) && picture.height == std::lround(height)) {
    place.w = picture.width;
    place.h = picture.height;
  }
  return place;
}

// A point turned clockwise about a centre, on a screen whose y axis points down.
SDL_FPoint Turned(Vec2 point, Vec2 centre, float degrees) {
  // With y pointing down, this rotation is clockwise: at 90 degrees a point one to the right of
  // the centre goes to one below it.
  float radians = degrees * kPi / 180;
  float c = std::cos(radians);
  float s = std::sin(radians);
  Vec2 d = point - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// The part of `picture` a copy takes, and where its ink is.
void CopyFrom(const TextureImage& picture, const SDL_Rect& source, SoftwareDraw::Copy& copy) {
  // The ink box stays in the whole picture's pixels; it is not shifted to the source rectangle.
  copy.sourceLeft = source.x;
  copy.sourceTop = source.y;
  copy.sourceWidth = source.w;
  copy.sourceHeight = source.h;
  copy.inkLeft = picture.inkLeft;
  copy.inkTop = picture.inkTop;
  copy.inkRight = picture.inkRight;
  copy.inkBottom = picture.inkBottom;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const Letterbox& box, SpriteCache& sprites,
                         TextCache& texts, const TextureImage& blank, const Direct& direct)
    : renderer_(renderer),
      box_(box),
      sprites_(sprites),
      texts_(texts),
      blank_(blank),
      direct_(direct),
      areaPending_(direct.picture != nullptr) {
  Rect area = box_.Area();
  clips_.push_back(
      {static_cast<int>(std::lround(area.Left())), static_cast<int>(std::lround(area.Top())),
       static_cast<int>(std::lround(area.size.x)), static_cast<int>(std::lround(area.size.y))});
  ApplyClip();
}

// A scene that drew nothing still gets its backdrop, and what follows is free to draw outside the
// design area.
SdlRenderer::~SdlRenderer() {
  FillArea(false);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// Settles the owed backdrop once; later calls do nothing. `covered` says the draw about to happen
// hides the whole area. It has to be called before that draw, or the fill would wipe it out.
void SdlRenderer::FillArea(bool covered) {
  if (!areaPending_) return;
  areaPending_ = false;
  if (covered) return;
  const PixelClip& area = clips_.front();
  Color backdrop = direct_.backdrop;
  // Made opaque so that nothing of the previous frame is left in the area.
  backdrop.a = 255;
  SoftwareDraw::Filled(Target(), {area.x, area.y, area.w, area.h},
                       {area.x, area.y, area.w, area.h, Mapped(backdrop)});
}

SoftwareDraw::Pixels SdlRenderer::Target() {
  // What SDL has queued goes onto the picture first.
  SDL_RenderFlush(renderer_);
  SDL_Surface* picture = direct_.picture;
  // SDL gives the pitch in bytes, while SoftwareDraw counts four-byte pixels.
  return {static_cast<uint32_t*>(picture->pixels), picture->w, picture->h, picture->pitch / 4};
}

SoftwareDraw::Clip SdlRenderer::CurrentClip() const {
  const PixelClip& clip = clips_.back();
  return {clip.x, clip.y, clip.w, clip.h};
}

// The colour in the direct picture's own layout, so it may be called only when there is one.
uint32_t SdlRenderer::Mapped(Color color) const {
  return SDL_MapRGBA(direct_.picture->format, color.r, color.g, color.b, color.a);
}

SdlRenderer::PictureSize SdlRenderer::SizeOf(const ImageDraw& image, const Rect& pixels) {
  // A radial fill is copied from a picture at its own size.
  Vec2 motion = image.fillMethod == FillMethod::kRadial ? Vec2{1, 1} : image.motion;
  auto pixelsAt = [](float size, float factor) {
    float at = std::isfinite(factor) && factor > 0 ? size * factor : size;
    return static_cast<int>(std::lround(at));
  };
  return {pixelsAt(pixels.size.x, motion.x), pixelsAt(pixels.size.y, motion.y)};
}

void SdlRenderer::DrawImage(const ImageDraw& image) {
  if (!skip_.Empty()) {
    PixelBox skip = skip_;
    skip_ = {};
    if (direct_.picture && image.rotation == 0 && image.fillMethod != FillMethod::kRadial) {
      DrawAround(image, skip);
      return;
    }
  }
  Rect design =
      image.preserveAspect && image.sprite ? Fitted(image.rect, image.sprite->size) : image.rect;
  Rect pixels = box_.ToPixels(design);
  int width = static_cast<int>(std::lround(pixels.size.x));
  int height = static_cast<int>(std::lround(pixels.size.y));
  if (width <= 0 || height <= 0) return;
  TextureImage picture = blank_;
  if (image.sprite) {
    PictureSize size = SizeOf(image, pixels);
    picture = sprites_.Get(*image.sprite, size.width, size.height);
  }
  if (!picture.texture) return;
  if (image.fillMethod == FillMethod::kRadial) {
    DrawFan(image, pixels, picture);
  } else {
    DrawBar(image, pixels, picture);
  }
}

void SdlRenderer::SkipInside(const PixelBox& box) {
  skip_ = box;
}

void SdlRenderer::DrawAround(const ImageDraw& image, const PixelBox& skip) {
  // The design area is filled first unless this covers it, as the whole draw would decide.
  if (areaPending_) FillArea(Covers(image));
  const PixelClip outer = clips_.back();
  int left = std::max(outer.x, skip.left);
  int top = std::max(outer.y, skip.top);
  int right = std::min(outer.x + outer.w, skip.right);
  int bottom = std::min(outer.y + outer.h, skip.bottom);
  PixelClip bands[4] = {{outer.x, outer.y, outer.w, top - outer.y},
                        {outer.x, bottom, outer.w, outer.y + outer.h - bottom},
                        {outer.x, top, left - outer.x, bottom - top},
                        {right, top, outer.x + outer.w - right, bottom - top}};
  if (right <= left || bottom <= top) {
    bands[0] = outer;
    for (int i = 1; i < 4; ++i)
      bands[i] = {0, 0, 0, 0};
  }
  for (const PixelClip& band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    clips_.push_back(band);
    ApplyClip();
    DrawImage(image);
    clips_.pop_back();
  }
  ApplyClip();
}

void SdlRenderer::Hidden(const ImageDraw& image) {
  // The pictures DrawImage would ask for.
  if (!image.sprite) return;
  Rect design = image.preserveAspect ? Fitted(image.rect, image.sprite->size) : image.rect;
  Rect pixels = box_.ToPixels(design);
  if (std::lround(pixels.size.x) <= 0 || std::lround(pixels.size.y) <= 0) return;
  PictureSize size = SizeOf(image, pixels);
  sprites_.Get(*image.sprite, size.width, size.height);
  Rect part = FillShape::Bar(image.fillMethod, image.fillAmount);
  float quarters = image.rotation / 90;
  int quarterTurns = static_cast<int>(std::lround(quarters));
  if (direct_.picture && image.rotation != 0 && image.fillMethod != FillMethod::kRadial &&
      part.size.x >= 1 && part.size.y >= 1 &&
      std::fabs(quarters - static_cast<float>(quarterTurns)) < 1e-4f) {
    sprites_.GetTurned(*image.sprite, size.width, size.height, quarterTurns);
  }
}

bool SdlRenderer::Hides(const ImageDraw& image, PixelBox& box) {
  // Only the canvas's own drawing reads where pictures are opaque.
  if (!leaveOutHidden_ || !direct_.picture || clips_.size() != 1 || image.color.a != 255 ||
      image.rotation != 0) {
    return false;
  }
  if (image.fillMethod == FillMethod::kRadial ||
      (image.fillMethod != FillMethod::kNone && image.fillAmount < 1)) {
    return false;
  }
  Rect design =
      image.preserveAspect && image.sprite ? Fitted(image.rect, image.sprite->size) : image.rect;
  Rect pixels = box_.ToPixels(design);
  // Placed at whole pixels, the fractions cut off, as every upright copy is.
  int x = static_cast<int>(pixels.Left());
  int y = static_cast<int>(pixels.Top());
  int w = static_cast<int>(pixels.size.x);
  int h = static_cast<int>(pixels.size.y);
  if (w <= 0 || h <= 0) return false;
  // Only what is worth leaving out: a sixteenth of the screen or more. The box is at most a
  // pixel wider and taller than the draw (its picture is the rounded size), so a small draw
  // (most of them) is answered before its picture is looked up.
  const PixelClip& area = clips_.front();
  const int64_t screen = int64_t{area.w} * area.h;
  if (int64_t{w + 1} * (h + 1) * 16 < screen) return false;
  if (!image.sprite) {
    box = {x, y, x + w, y + h};
  } else {
    PictureSize size = SizeOf(image, pixels);
    if (size.width <= 0 || size.height <= 0) return false;
    // Asked before it is drawn: only a picture already made, so that nothing is counted
    // earlier than the draw would count it.
    TextureImage picture = sprites_.Peek(*image.sprite, size.width, size.height);
    if (!picture.texture || picture.opaqueRight <= picture.opaqueLeft) return false;
    if (picture.width == std::lround(pixels.size.x) &&
        picture.height == std::lround(pixels.size.y)) {
      box = {x + picture.opaqueLeft, y + picture.opaqueTop, x + picture.opaqueRight,
             y + picture.opaqueBottom};
    } else {
      // Stretched: a pixel in from where the opaque part lands, each way.
      auto across = [](int at, int from, int to) {
        return static_cast<int>(static_cast<int64_t>(at) * to / std::max(from, 1));
      };
      box = {x + across(picture.opaqueLeft, picture.width, w) + 1,
             y + across(picture.opaqueTop, picture.height, h) + 1,
             x + across(picture.opaqueRight, picture.width, w) - 1,
             y + across(picture.opaqueBottom, picture.height, h) - 1};
    }
  }
  return !box.Empty() && int64_t{box.right - box.left} * (box.bottom - box.top) * 16 >= screen;
}

bool SdlRenderer::Covers(const ImageDraw& image) {
  if (clips_.size() != 1 || image.color.a != 255 || image.rotation != 0) return false;
  if (image.fillMethod == FillMethod::kRadial ||
      (image.fillMethod != FillMethod::kNone && image.fillAmount < 1)) {
    return false;
  }
  Rect design =
      image.preserveAspect && image.sprite ? Fitted(image.rect, image.sprite->size) : image.rect;
  Rect pixels = box_.ToPixels(design);
  // Placed at whole pixels, the fractions cut off, as every upright copy is.
  const PixelClip& area = clips_.front();
  int x = static_cast<int>(pixels.Left());
  int y = static_cast<int>(pixels.Top());
  int w = static_cast<int>(pixels.size.x);
  int h = static_cast<int>(pixels.size.y);
  if (x > area.x || y > area.y || x + w < area.x + area.w || y + h < area.y + area.h) return false;
  if (!image.sprite) return true;
  // Only a picture that will be drawn is made here: the search starts from the top.
  PictureSize size = SizeOf(image, pixels);
  if (size.width <= 0 || size.height <= 0) return false;
  TextureImage picture = sprites_.Get(*image.sprite, size.width, size.height);
  bool covers = picture.texture && picture.opaque;
  if (covers) sprites_.Covering(*image.sprite, size.width, size.height);
  return covers;
}

void SdlRenderer::Prepare(const ImageDraw& image) {
  if (!image.sprite || image.color.a == 0) return;
  Rect design = image.preserveAspect ? Fitted(image.rect, image.sprite->size) : image.rect;
  PictureSize size = SizeOf(image, box_.ToPixels(design));
  sprites_.Prepare(*image.sprite, size.width, size.height);
}

bool SdlRenderer::Ready(const ImageDraw& image) {
  if (!latePictures_ || !image.sprite || image.color.a == 0) return true;
  Rect design = image.preserveAspect ? Fitted(image.rect, image.sprite->size) : image.rect;
  PictureSize size = SizeOf(image, box_.ToPixels(design));
  return sprites_.Ready(*image.sprite, size.width, size.height);
}

void SdlRenderer::Prepare(const TextDraw& text) {
  float motion = 1;
  TextOf(text, motion);
}

void SdlRenderer::DrawBar(const ImageDraw& image, const Rect& pixels, const TextureImage& picture) {
  Rect part = FillShape::Bar(image.fillMethod, image.fillAmount);
  if (part.size.x <= 0 || part.size.y <= 0) return;
  SDL_Rect source{static_cast<int>(std::lround(part.Left() * picture.width)),
                  static_cast<int>(std::lround(part.Top() * picture.height)),
                  static_cast<int>(std::lround(part.size.x * picture.width)),
                  static_cast<int>(std::lround(part.size.y * picture.height))};
  // A plain rectangle's one pixel stretches over whatever part is shown.
  bool plain = IsBlank(picture);
  if (!plain && (source.w <= 0 || source.h <= 0)) return;
  const SDL_Rect* from = plain ? nullptr : &source;
  SDL_FRect target{pixels.Left() + part.Left() * pixels.size.x,
                   pixels.Top() + part.Top() * pixels.size.y, part.size.x * pixels.size.x,
                   part.size.y * pixels.size.y};
  if (image.rotation == 0) {
    DrawUpright(image, picture, from, target);
    return;
  }
  FillArea(false);
  if (direct_.picture && !plain) {
    bool whole = part.size.x >= 1 && part.size.y >= 1;
    if (!whole || !DrawQuarterTurned(image, pixels, target)) {
      DrawTurned(image, pixels, picture, source, target);
    }
    return;
  }
  Tint(picture.texture, image.color);
  // The bar turns about the centre of the whole image, not of the part shown.
  SDL_FPoint pivot{pixels.center.x - target.x, pixels.center.y - target.y};
  SDL_Rect inTexture = InTexture(picture, from);
  SDL_RenderCopyExF(renderer_, picture.texture, &inTexture, &target, image.rotation, &pivot,
                    SDL_FLIP_NONE);
}

SDL_Rect SdlRenderer::InTexture(const TextureImage& picture, const SDL_Rect* source) const {
  if (!source) return {picture.x, picture.y, picture.width, picture.height};
  return {picture.x + source->x, picture.y + source->y, source->w, source->h};
}

void SdlRenderer::DrawUpright(const ImageDraw& image, const TextureImage& picture,
                              const SDL_Rect* source, const SDL_FRect& target) {
  bool opaque = picture.opaque && image.color.a == 255;
  if (areaPending_) {
    // SDL's software renderer places copies at whole pixels, cutting the fractions off.
    const PixelClip& area = clips_.front();
    int x = static_cast<int>(target.x);
    int y = static_cast<int>(target.y);
    int w = std::max(static_cast<int>(target.w), 1);
    int h = std::max(static_cast<int>(target.h), 1);
    FillArea(opaque && clips_.size() == 1 && x <= area.x && y <= area.y &&
             x + w >= area.x + area.w && y + h >= area.y + area.h);
  }
  if (!direct_.picture) {
    Tint(picture.texture, image.color);
    SDL_Rect inTexture = InTexture(picture, source);
    SDL_RenderCopyF(renderer_, picture.texture, &inTexture, &target);
    return;
  }
  // SDL's software renderer places copies at whole pixels, cutting the fractions off.
  SDL_Rect place{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                 static_cast<int>(target.h)};
  if (!source) {
    if (place.w > 0 && place.h > 0) {
      SoftwareDraw::Filled(Target(), CurrentClip(),
                           {place.x, place.y, place.w, place.h, Mapped(image.color)});
    }
    return;
  }
  bool whole =
      source->x == 0 && source->y == 0 && source->w == picture.width && source->h == picture.height;
  DrawCopy(picture, *source, whole ? AtOwnSize(place, picture, target.w, target.h) : place,
           image.color);
}

// Copies part of a picture upright into the direct picture. `converted` asks for the exact blend
// even at the picture's own size, as text needs; stretched copies use that blend anyway.
void SdlRenderer::DrawCopy(const TextureImage& picture, const SDL_Rect& source,
                           const SDL_Rect& place, Color color, bool converted) {
  if (place.w <= 0 || place.h <= 0 || source.w <= 0 || source.h <= 0) return;
  // From here on every path has to reach the Unlock at the end.
  ReadableTexture::Locked locked = ReadableTexture::Lock(picture);
  if (!locked.pixels) return;
  SoftwareDraw::Pixels into = Target();
  SoftwareDraw::Pixels from{const_cast<uint32_t*>(locked.pixels), picture.width, picture.height,
                            locked.pitch};
  // At equal sizes the copy can go through the picture's runs; otherwise each target pixel looks
  // up its source pixel.
  if (place.w == source.w && place.h == source.h) {
    SoftwareDraw::Sheet sheet;
    sheet.picture = from;
    sheet.runs = picture.runs;
    sheet.sourceLeft = source.x;
    sheet.sourceTop = source.y;
    sheet.sourceWidth = source.w;
    sheet.sourceHeight = source.h;
    sheet.left = place.x;
    sheet.top = place.y;
    sheet.tint = Mapped(color);
    sheet.exact = converted;
    SoftwareDraw::Copied(into, CurrentClip(), sheet);
  } else {
    // Stretched (a sprite animated in size, from the nearest size rasterised; a bar's part),
    // each pixel the nearest of the source's as SDL's own stretch takes it.
    SoftwareDraw::Copy copy;
    copy.left = static_cast<float>(place.x);
    copy.top = static_cast<float>(place.y);
    copy.width = static_cast<float>(place.w);
    copy.height = static_cast<float>(place.h);
    CopyFrom(picture, source, copy);
    copy.tint = Mapped(color);
    copy.exact = true;
    SoftwareDraw::Draw(into, CurrentClip(), from, copy);
  }
  ReadableTexture::Unlock(picture);
}

bool SdlRenderer::DrawQuarterTurned(const ImageDraw& image, const Rect& pixels,
                                    const SDL_FRect& target) {
  float quarters = image.rotation / 90;
  int quarterTurns = static_cast<int>(std::lround(quarters));
  if (std::fabs(quarters - static_cast<float>(quarterTurns)) >= 1e-4f || !image.sprite) {
    return false;
  }
  // A whole picture at a quarter turn: copied from its turned picture, kept like any other.
  PictureSize size = SizeOf(image, pixels);
  TextureImage turned = sprites_.GetTurned(*image.sprite, size.width, size.height, quarterTurns);
  if (!turned.texture) return true;
  bool sideways = quarterTurns % 2 != 0;
  float w = sideways ? target.h : target.w;
  float h = sideways ? target.w : target.h;
  SDL_Rect place{static_cast<int>(pixels.center.x - w / 2),
                 static_cast<int>(pixels.center.y - h / 2), static_cast<int>(w),
                 static_cast<int>(h)};
  DrawCopy(turned, {0, 0, turned.width, turned.height}, AtOwnSize(place, turned, w, h),
           image.color);
  return true;
}

void SdlRenderer::DrawTurned(const ImageDraw& image, const Rect& pixels,
                             const TextureImage& picture, const SDL_Rect& source,
                             const SDL_FRect& target) {
  // The bar turns about the centre of the whole image, not of the part shown; SDL puts the
  // turned copy at whole pixels.
  SoftwareDraw::Copy copy;
  // The inner casts cut the fractions off. The offset to the pivot is cut separately from the
  // corner: with the target at 10.7 and the centre at 60.9, left is 10, the offset 50.2 becomes 50
  // and the pivot lies at 60.
  copy.left = static_cast<float>(static_cast<int>(target.x));
  copy.top = static_cast<float>(static_cast<int>(target.y));
  copy.width = static_cast<float>(std::max(static_cast<int>(target.w), 1));
  copy.height = static_cast<float>(std::max(static_cast<int>(target.h), 1));
  copy.pivotX = copy.left + static_cast<float>(static_cast<int>(pixels.center.x - target.x));
  copy.pivotY = copy.top + static_cast<float>(static_cast<int>(pixels.center.y - target.y));
  copy.degrees = image.rotation;
  DrawDirect(picture, source, copy, image.color);
}

void SdlRenderer::DrawFan(const ImageDraw& image, const Rect& pixels, const TextureImage& picture) {
  FillArea(false);
  if (direct_.picture && !IsBlank(picture)) {
    float sweep = std::clamp(image.fillAmount, 0.0f, 1.0f) * 360;
    if (sweep <= 0) return;
    SoftwareDraw::Copy copy;
    copy.left = std::floor(pixels.Left());
    copy.top = std::floor(pixels.Top());
    copy.width = static_cast<float>(picture.width);
    copy.height = static_cast<float>(picture.height);
    copy.pivotX = pixels.center.x;
    copy.pivotY = pixels.center.y;
    copy.degrees = image.rotation;
    copy.fan = true;
    // SDL fills its triangles by the exact rule.
    copy.exact = true;
    copy.sweep = sweep;
    copy.clockwise = image.fillClockwise;
    DrawDirect(picture, {0, 0, picture.width, picture.height}, copy, image.color);
    return;
  }
  std::vector<Vec2> fan = FillShape::RadialFan(image.fillAmount, image.fillClockwise);
  if (fan.size() < 3) return;
  SDL_Color color{image.color.r, image.color.g, image.color.b, image.color.a};
  // The picture's place in its texture (a page of the atlas, or its own).
  float across =
      static_cast<float>(picture.textureWidth > 0 ? picture.textureWidth : picture.width);
  float down =
      static_cast<float>(picture.textureHeight > 0 ? picture.textureHeight : picture.height);
  float u0 = static_cast<float>(picture.x) / across;
  float v0 = static_cast<float>(picture.y) / down;
  float uSpan = static_cast<float>(picture.width) / across;
  float vSpan = static_cast<float>(picture.height) / down;
  std::vector<SDL_Vertex> vertices;
  for (Vec2 unit : fan) {
    Vec2 at{pixels.Left() + unit.x * pixels.size.x, pixels.Top() + unit.y * pixels.size.y};
    vertices.push_back({Turned(at, pixels.center, image.rotation),
                        color,
                        {u0 + unit.x * uSpan, v0 + unit.y * vSpan}});
  }
  std::vector<int> triangles;
  for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) {
    triangles.insert(triangles.end(), {0, i, i + 1});
  }
  // The vertices carry the tint.
  Tint(picture.texture, {255, 255, 255, 255});
  SDL_RenderGeometry(renderer_, picture.texture, vertices.data(), static_cast<int>(vertices.size()),
                     triangles.data(), static_cast<int>(triangles.size()));
}

// Completes a copy whose place, turn and sweep the caller has set, then draws it from a kept
// turned picture if there is one, or else straight from the sprite.
void SdlRenderer::DrawDirect(const TextureImage& picture, const SDL_Rect& source,
                             SoftwareDraw::Copy& copy, Color color) {
  SpriteCache::Locked locked = sprites_.Lock(picture);
  if (!locked.pixels) return;
  CopyFrom(picture, source, copy);
  copy.tint = Mapped(color);
  SoftwareDraw::Pixels into = Target();
  SoftwareDraw::Pixels from{const_cast<uint32_t*>(locked.pixels), picture.width, picture.height,
                            locked.pitch};
  // An upright fan is copied through the picture's runs, as quickly as a kept one would be.
  copy.runs = picture.runs;
  // Only turned copies are looked up. The source has to be locked during the call, because its
  // pixels are passed along.
  const TurnedCache::Picture* kept = direct_.turned && copy.degrees != 0
                                         ? direct_.turned->Get(picture.texture, from, copy)
                                         : nullptr;
  if (!kept) {
    SoftwareDraw::Draw(into, CurrentClip(), from, copy);
    sprites_.Unlock(picture);
    return;
  }
  // The kept picture has pixels of its own, so the source can be released before the copy.
  sprites_.Unlock(picture);
  const TurnedCache::Picture& turned = *kept;
  // The kept picture, copied pixel for pixel with the tint and blend of this draw.
  SoftwareDraw::Sheet sheet;
  sheet.picture = {const_cast<uint32_t*>(turned.pixels.data()), turned.width, turned.height,
                   turned.width};
  sheet.runs = &turned.runs;
  sheet.sourceWidth = turned.width;
  sheet.sourceHeight = turned.height;
  // The kept picture's offset counts from the copy's whole-pixel corner: with left at 40 and an
  // offset of -5 the sheet starts at 35.
  sheet.left = static_cast<int>(std::floor(copy.left)) + turned.left;
  sheet.top = static_cast<int>(std::floor(copy.top)) + turned.top;
  sheet.tint = copy.tint;
  sheet.exact = copy.exact;
  SoftwareDraw::Copied(into, CurrentClip(), sheet);
}

SdlRenderer::TextLayout SdlRenderer::LayoutOf(const TextDraw& text) const {
  Rect pixels = box_.ToPixels(text.rect);
  TextLayout layout;
  // While the text grows or shrinks it is laid out once at its largest size and scaled.
  layout.motion = std::isfinite(text.motion) && text.motion > 0 ? text.motion : 1;
  layout.size = static_cast<int>(std::lround(text.fontSize * layout.motion * box_.scale));
  layout.wrap =
      text.wrap ? std::max(1, static_cast<int>(std::lround(pixels.size.x * layout.motion))) : 0;
  return layout;
}

TextureImage SdlRenderer::TextOf(const TextDraw& text, float& motion) {
  TextLayout layout = LayoutOf(text);
  motion = layout.motion;
  if (layout.size <= 0) return {};
  return texts_.Get(text.text, layout.size, text.bold, layout.wrap, text.align);
}

bool SdlRenderer::Ready(const TextDraw& text) {
  TextLayout layout = LayoutOf(text);
  if (!latePictures_ || layout.size <= 0) return true;
  return texts_.Ready(text.text, layout.size, text.bold, layout.wrap, text.align);
}

SDL_Rect SdlRenderer::TextPlace(const TextDraw& text, const TextureImage& image,
                                float motion) const {
  Rect pixels = box_.ToPixels(text.rect);
  float width = static_cast<float>(image.width) / motion;
  float height = static_cast<float>(image.height) / motion;
  float x = text.align == HAlign::kLeft    ? pixels.Left()
            : text.align == HAlign::kRight ? pixels.Right() - width
                                           : pixels.center.x - width / 2;
  float y = text.valign == VAlign::kTop      ? pixels.Top()
            : text.valign == VAlign::kBottom ? pixels.Bottom() - height
                                             : pixels.center.y - height / 2;
  // Whole pixels keep the glyphs sharp.
  SDL_Rect target{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), image.width,
                  image.height};
  if (motion != 1) {
    target.w = std::max(1, static_cast<int>(std::lround(width)));
    target.h = std::max(1, static_cast<int>(std::lround(height)));
  }
  return target;
}

void SdlRenderer::DrawText(const TextDraw& text) {
  FillArea(false);
  float motion = 1;
  TextureImage image = TextOf(text, motion);
  if (!image.Shows()) return;
  SDL_Rect target = TextPlace(text, image, motion);
  if (direct_.picture) {
    // SDL would convert the text from SDL_ttf's layout, blending it by its exact rule.
    DrawCopy(image, {0, 0, image.width, image.height}, target, text.color, true);
    return;
  }
  TextCache::Copy(renderer_, image, target, text.color);
}

void SdlRenderer::Layer::Release() {
  if (surface) SDL_FreeSurface(surface);
  if (texture) SDL_DestroyTexture(texture);
  surface = nullptr;
  texture = nullptr;
}

bool SdlRenderer::StillPixels(bool& made) {
  made = false;
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (width == layer_->width && height == layer_->height && (layer_->surface || layer_->texture))
    return true;
  layer_->Release();
  layer_->width = width;
  layer_->height = height;
  if (width <= 0 || height <= 0) return false;
  if (direct_.picture) {
    layer_->surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, direct_.picture->format->format);
  } else if (SDL_RenderTargetSupported(renderer_)) {
    layer_->texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height);
  }
  made = layer_->surface || layer_->texture;
  return made;
}

void SdlRenderer::DropStill() {
  if (layer_) layer_->Release();
}

PixelBox SdlRenderer::Screen() {
  const PixelClip& area = clips_.front();
  return {area.x, area.y, area.x + area.w, area.y + area.h};
}

bool SdlRenderer::BoxOf(const ImageDraw& image, PixelBox& box) {
  Rect design =
      image.preserveAspect && image.sprite ? Fitted(image.rect, image.sprite->size) : image.rect;
  Rect pixels = box_.ToPixels(design);
  float halfWidth = pixels.size.x / 2;
  float halfHeight = pixels.size.y / 2;
  if (image.rotation != 0) {
    // The turned rectangle's corners, at most this far from its centre along each axis.
    float radians = image.rotation * kPi / 180;
    float c = std::fabs(std::cos(radians));
    float s = std::fabs(std::sin(radians));
    float w = halfWidth * c + halfHeight * s;
    float h = halfWidth * s + halfHeight * c;
    halfWidth = w;
    halfHeight = h;
  }
  // A pixel to spare each way: copies are placed at whole pixels, turned ones sampled smooth.
  box = {static_cast<int>(std::floor(pixels.center.x - halfWidth)) - 1,
         static_cast<int>(std::floor(pixels.center.y - halfHeight)) - 1,
         static_cast<int>(std::ceil(pixels.center.x + halfWidth)) + 2,
         static_cast<int>(std::ceil(pixels.center.y + halfHeight)) + 2};
  // What SDL itself draws (plain rectangles turned or filled radially) goes onto the picture,
  // not the layer.
  bool bySdl = direct_.picture && !image.sprite &&
               (image.rotation != 0 || image.fillMethod == FillMethod::kRadial);
  return !bySdl;
}

bool SdlRenderer::BoxOf(const TextDraw& text, PixelBox& box) {
  TextLayout layout = LayoutOf(text);
  TextureImage image;
  if (layout.size > 0)
    image = texts_.Find(text.text, layout.size, text.bold, layout.wrap, text.align);
  if (!image.Shows()) {
    // Not laid out yet (a text that has just changed): it may reach anywhere, and it is drawn
    // as the frame goes, not taken from the layer.
    box = Screen();
    return false;
  }
  SDL_Rect place = TextPlace(text, image, layout.motion);
  box = {place.x, place.y, place.x + place.w, place.y + place.h};
  return true;
}

void SdlRenderer::BeginStill(const PixelBox& box) {
  const PixelClip& area = clips_.front();
  int left = std::max(area.x, box.left);
  int top = std::max(area.y, box.top);
  int right = std::min(area.x + area.w, box.right);
  int bottom = std::min(area.y + area.h, box.bottom);
  clips_.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
  // The layer starts from the design area's backdrop, as a frame does.
  areaPending_ = false;
  Color backdrop = layer_->backdrop;
  backdrop.a = 255;
  const PixelClip& clip = clips_.back();
  if (direct_.picture) {
    framePicture_ = direct_.picture;
    direct_.picture = layer_->surface;
    SoftwareDraw::Filled(Target(), CurrentClip(),
                         {clip.x, clip.y, clip.w, clip.h, Mapped(backdrop)});
    return;
  }
  SDL_SetRenderTarget(renderer_, layer_->texture);
  ApplyClip();
  SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, backdrop.r, backdrop.g, backdrop.b, 255);
  SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::EndStill() {
  if (clips_.size() > 1) clips_.pop_back();
  if (framePicture_) {
    SDL_RenderFlush(renderer_);
    direct_.picture = framePicture_;
    framePicture_ = nullptr;
  } else {
    SDL_SetRenderTarget(renderer_, nullptr);
  }
  ApplyClip();
}

void SdlRenderer::DrawStill() {
  const PixelClip& area = clips_.front();
  areaPending_ = false;
  ++layer_->framesCopied;
  if (direct_.picture) {
    SoftwareDraw::Pixels into = Target();
    const SDL_Surface* layer = layer_->surface;
    for (int y = area.y; y < area.y + area.h; ++y) {
      const auto* from = static_cast<const uint8_t*>(layer->pixels) + y * layer->pitch;
      std::memcpy(into.pixels + y * into.pitch + area.x, from + area.x * 4,
                  static_cast<size_t>(area.w) * 4);
    }
    return;
  }
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_SetTextureBlendMode(layer_->texture, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, layer_->texture, &rect, &rect);
}

void SdlRenderer::KeepStill(const ImageDraw& image) {
  if (!image.sprite) return;
  Rect design = image.preserveAspect ? Fitted(image.rect, image.sprite->size) : image.rect;
  PictureSize size = SizeOf(image, box_.ToPixels(design));
  sprites_.Touch(*image.sprite, size.width, size.height);
}

// Narrows the current clip and never widens it. Each call needs its PopClip, or later draws stay
// cut.
void SdlRenderer::PushClip(const Rect& rect) {
  FillArea(false);
  Rect pixels = box_.ToPixels(rect);
  const PixelClip& outer = clips_.back();
  // The overlap of both clips: inside an outer one from 0 to 100, a rectangle from 50 to 150
  // leaves x 50 and width 50.
  int left = std::max(outer.x, static_cast<int>(std::lround(pixels.Left())));
  int top = std::max(outer.y, static_cast<int>(std::lround(pixels.Top())));
  int right = std::min(outer.x + outer.w, static_cast<int>(std::lround(pixels.Right())));
  int bottom = std::min(outer.y + outer.h, static_cast<int>(std::lround(pixels.Bottom())));
  // Clips that do not meet would give a negative size and get 0 instead. `outer` refers into the
  // stack and must not be read after this push, which may move the entries.
  clips_.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
  ApplyClip();
}

void SdlRenderer::PopClip() {
  // The design area is never popped, so clips_.back() and clips_.front() stay valid even after one
  // pop too many.
  if (clips_.size() > 1) clips_.pop_back();
  ApplyClip();
}

// Has to follow every change of the stack: SDL's draws obey the clip set here, while direct ones
// read the stack through CurrentClip.
void SdlRenderer::ApplyClip() {
  const PixelClip& clip = clips_.back();
  SDL_Rect rect{clip.x, clip.y, clip.w, clip.h};
  SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace engine
