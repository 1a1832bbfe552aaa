#include "engine/backends/sdl/SoftwareDraw.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kLanes = 0x00ff00ffu;
constexpr uint32_t kAlpha = 0xff000000u;

// Two pictures' pixels mixed, `weight` 0..255 of 256 of the second, every channel alike.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
  uint32_t keep = 256 - weight;
  uint32_t low = (((a & kLanes) * keep + (b & kLanes) * weight) >> 8) & kLanes;
  uint32_t high = ((((a >> 8) & kLanes) * keep + ((b >> 8) & kLanes) * weight) >> 8) & kLanes;
  return low | (high << 8);
}

// Each lane of 0..65025 divided by 255, rounded.
uint32_t DivideLanes(uint32_t x) {
  return ((x + 0x00800080u + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

uint32_t Modulate(uint32_t pixel, uint32_t tint) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t product = ((pixel >> shift) & 0xff) * ((tint >> shift) & 0xff) + 128;
    out |= ((product + (product >> 8)) >> 8) << shift;
  }
  return out;
}

// SDL's blend: colour = source * alpha + target * (1 - alpha), alpha = alpha + target's * (1 -
// alpha).
void Blend(uint32_t& target, uint32_t source) {
  uint32_t alpha = source >> 24;
  if (alpha == 0) return;
  if (alpha == 255) {
    target = source;
    return;
  }
  uint32_t opaque = source | kAlpha;
  uint32_t keep = 255 - alpha;
  uint32_t low = (opaque & kLanes) * alpha + (target & kLanes) * keep;
  uint32_t high = ((opaque >> 8) & kLanes) * alpha + ((target >> 8) & kLanes) * keep;
  target = DivideLanes(low) | (DivideLanes(high) << 8);
}

// The source's part, transparent outside it.
struct Part {
  const uint32_t* pixels;
  int pitch, width, height;

  uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[y * pitch + x];
  }
  // Between the four nearest pixels, as SDL's smooth turning samples; `u` and `v` in 1/65536
  // of a pixel.
  uint32_t Smooth(int32_t u, int32_t v) const {
    int x = u >> 16;
    int y = v >> 16;
    uint32_t wx = static_cast<uint32_t>(u >> 8) & 0xff;
    uint32_t wy = static_cast<uint32_t>(v >> 8) & 0xff;
    uint32_t a, b, c, d;
    if (static_cast<unsigned>(x) < static_cast<unsigned>(width - 1) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(height - 1)) {
      const uint32_t* row = pixels + y * pitch + x;
      a = row[0];
      b = row[1];
      c = row[pitch];
      d = row[pitch + 1];
    } else {
      a = At(x, y);
      b = At(x + 1, y);
      c = At(x, y + 1);
      d = At(x + 1, y + 1);
    }
    // Inside a flat colour (most of a sprite) there is nothing to mix.
    if (a == b && c == d && a == c) return a;
    return Mix(Mix(a, b, wx), Mix(c, d, wx), wy);
  }
};

int32_t Fixed(double value) {
  return static_cast<int32_t>(std::lround(value * 65536));
}

// The pixels i of a row for which a + b * (i + 0.5) lies in [low, high].
void Solve(double a, double b, double low, double high, double& from, double& to) {
  if (std::fabs(b) < 1e-12) {
    if (a < low || a > high) {
      from = 1;
      to = 0;
    }
    return;
  }
  double t1 = (low - a) / b - 0.5;
  double t2 = (high - a) / b - 0.5;
  if (t1 > t2) std::swap(t1, t2);
  from = std::max(from, t1);
  to = std::min(to, t2);
}

// Inside the fan: `dx`, `dy` from the rectangle's centre as fractions of its size.
bool InFan(double dx, double dy, double ex, double ey, double sweep) {
  if (sweep >= 360) return true;
  double cross = dx * ey - dy * ex;
  if (sweep <= 180) return dx >= 0 && cross >= 0;
  return !(dx < 0 && cross < 0);
}

}  // namespace

void SoftwareDraw::Pasted(const Pixels& target, const Clip& clip, const Paste& paste) {
  int clipLeft = std::max(0, clip.x);
  int clipTop = std::max(0, clip.y);
  int clipRight = std::min(target.width, clip.x + clip.w);
  int clipBottom = std::min(target.height, clip.y + clip.h);
  int firstRow = std::max(clipTop, paste.top);
  int endRow = std::min(clipBottom, paste.top + paste.height);
  bool tinted = paste.tint != 0xffffffffu;
  for (int y = firstRow; y < endRow; ++y) {
    int row = y - paste.top;
    int from = std::max(clipLeft, paste.left + paste.rows[2 * row]);
    int to = std::min(clipRight, paste.left + paste.rows[2 * row + 1]);
    const uint32_t* in = paste.pixels + row * paste.width - paste.left;
    uint32_t* out = target.pixels + y * target.pitch;
    for (int x = from; x < to; ++x) {
      uint32_t pixel = in[x];
      if (pixel == 0) continue;
      if (tinted) pixel = Modulate(pixel, paste.tint);
      Blend(out[x], pixel);
    }
  }
}

namespace {

// How a copy maps its rectangle onto the target, worked out once for all its rows.
struct Turning {
  double across = 1, down = 1;  // source pixels to one pixel of the rectangle
  // The inked part of the source, in the rectangle's pixels.
  double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
  double c = 1, s = 0;  // the turn's cosine and sine
  bool turned = false;
  // The sweep's end as a direction from the centre, for fans.
  double sweep = 360, ex = 0, ey = -1;
};

// False when nothing of the copy shows.
bool TurningOf(const SoftwareDraw::Copy& copy, Turning& turning) {
  if (copy.width <= 0 || copy.height <= 0 || copy.sourceWidth <= 0 || copy.sourceHeight <= 0) {
    return false;
  }
  turning.across = copy.sourceWidth / static_cast<double>(copy.width);
  turning.down = copy.sourceHeight / static_cast<double>(copy.height);
  turning.inkLeft = std::max(0, copy.inkLeft - copy.sourceLeft) / turning.across;
  turning.inkTop = std::max(0, copy.inkTop - copy.sourceTop) / turning.down;
  turning.inkRight = std::min(copy.sourceWidth, copy.inkRight - copy.sourceLeft) / turning.across;
  turning.inkBottom = std::min(copy.sourceHeight, copy.inkBottom - copy.sourceTop) / turning.down;
  double radians = static_cast<double>(copy.degrees) * kPi / 180;
  turning.c = std::cos(radians);
  turning.s = std::sin(radians);
  turning.turned = copy.degrees != 0;
  turning.sweep = std::clamp(static_cast<double>(copy.sweep), 0.0, 360.0);
  double sweepRadians = turning.sweep * kPi / 180;
  turning.ex = std::sin(sweepRadians);
  turning.ey = -std::cos(sweepRadians);
  return turning.inkLeft < turning.inkRight && turning.inkTop < turning.inkBottom;
}

// The rows the inked part's corners reach, with one to spare either side.
void RowsReached(const SoftwareDraw::Copy& copy, const Turning& turning, int& first, int& end) {
  double top = 1e30;
  double bottom = -1e30;
  for (bool right : {false, true}) {
    for (bool lower : {false, true}) {
      double dx = copy.left + (right ? turning.inkRight : turning.inkLeft) - copy.pivotX;
      double dy = copy.top + (lower ? turning.inkBottom : turning.inkTop) - copy.pivotY;
      double y = copy.pivotY + dx * turning.s + dy * turning.c;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  first = static_cast<int>(std::floor(top)) - 1;
  end = static_cast<int>(std::ceil(bottom)) + 1;
}

// One row of the target between `clipLeft` and `clipRight`: the pixels whose centres fall in
// the inked part, turned back into the rectangle and sampled.
void DrawRow(const SoftwareDraw::Copy& copy, const Turning& turning, const Part& part, int row,
             int clipLeft, int clipRight, uint32_t* out) {
  // A pixel's place in the unturned rectangle is linear along the row:
  // place = base + slope * (i + 0.5).
  const double c = turning.c;
  const double s = turning.s;
  double dy = row + 0.5 - copy.pivotY;
  double baseX = c * (-copy.pivotX) + s * dy + copy.pivotX - copy.left;
  double baseY = -s * (-copy.pivotX) + c * dy + copy.pivotY - copy.top;
  double slopeX = c;
  double slopeY = -s;
  double margin = turning.turned ? 1 : 0;
  double from = clipLeft;
  double to = clipRight - 1;
  Solve(baseX, slopeX, turning.inkLeft - margin, turning.inkRight + margin, from, to);
  Solve(baseY, slopeY, turning.inkTop - margin, turning.inkBottom + margin, from, to);
  if (from > to) return;
  int first = std::max(clipLeft, static_cast<int>(std::ceil(from)));
  int last = std::min(clipRight - 1, static_cast<int>(std::floor(to)));
  double startX = baseX + slopeX * (first + 0.5);
  double startY = baseY + slopeY * (first + 0.5);
  // Smooth sampling looks half a pixel back, so a pixel's centre weighs its own pixel whole.
  double offset = turning.turned ? -0.5 : 0;
  int32_t u = Fixed(startX * turning.across + offset);
  int32_t v = Fixed(startY * turning.down + offset);
  int32_t stepU = Fixed(slopeX * turning.across);
  int32_t stepV = Fixed(slopeY * turning.down);
  double fx = startX / copy.width - 0.5;
  double fy = startY / copy.height - 0.5;
  double stepFx = slopeX / copy.width;
  double stepFy = slopeY / copy.height;
  bool tinted = copy.tint != 0xffffffffu;
  for (int i = first; i <= last; ++i, u += stepU, v += stepV, fx += stepFx, fy += stepFy) {
    if (copy.fan && !InFan(copy.clockwise ? fx : -fx, fy, turning.ex, turning.ey, turning.sweep)) {
      continue;
    }
    uint32_t pixel = turning.turned ? part.Smooth(u, v) : part.At(u >> 16, v >> 16);
    if (pixel == 0) continue;
    if (!copy.blend) {
      out[i] = pixel;
      continue;
    }
    if (tinted) pixel = Modulate(pixel, copy.tint);
    Blend(out[i], pixel);
  }
}

}  // namespace

void SoftwareDraw::Draw(const Pixels& target, const Clip& clip, const Pixels& source,
                        const Copy& copy) {
  int clipLeft = std::max(0, clip.x);
  int clipTop = std::max(0, clip.y);
  int clipRight = std::min(target.width, clip.x + clip.w);
  int clipBottom = std::min(target.height, clip.y + clip.h);
  Turning turning;
  if (clipLeft >= clipRight || clipTop >= clipBottom || !TurningOf(copy, turning)) return;
  int firstRow = 0;
  int endRow = 0;
  RowsReached(copy, turning, firstRow, endRow);
  Part part{source.pixels + copy.sourceTop * source.pitch + copy.sourceLeft, source.pitch,
            copy.sourceWidth, copy.sourceHeight};
  for (int row = std::max(clipTop, firstRow); row < std::min(clipBottom, endRow); ++row) {
    DrawRow(copy, turning, part, row, clipLeft, clipRight, target.pixels + row * target.pitch);
  }
}

}  // namespace engine
