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

void SoftwareDraw::Draw(const Pixels& target, const Clip& clip, const Pixels& source,
                        const Copy& copy) {
  if (copy.width <= 0 || copy.height <= 0 || copy.sourceWidth <= 0 || copy.sourceHeight <= 0)
    return;
  int clipLeft = std::max(0, clip.x);
  int clipTop = std::max(0, clip.y);
  int clipRight = std::min(target.width, clip.x + clip.w);
  int clipBottom = std::min(target.height, clip.y + clip.h);
  if (clipLeft >= clipRight || clipTop >= clipBottom) return;

  double across = copy.sourceWidth / static_cast<double>(copy.width);
  double down = copy.sourceHeight / static_cast<double>(copy.height);
  // The inked part of the source, as a part of the rectangle.
  double inkLeft = std::max(0, copy.inkLeft - copy.sourceLeft) / across;
  double inkTop = std::max(0, copy.inkTop - copy.sourceTop) / down;
  double inkRight = std::min(copy.sourceWidth, copy.inkRight - copy.sourceLeft) / across;
  double inkBottom = std::min(copy.sourceHeight, copy.inkBottom - copy.sourceTop) / down;
  if (inkLeft >= inkRight || inkTop >= inkBottom) return;
  double radians = static_cast<double>(copy.degrees) * kPi / 180;
  double c = std::cos(radians);
  double s = std::sin(radians);
  bool turned = copy.degrees != 0;
  // Where the rectangle's corners land, for the rows to visit.
  double px = copy.pivotX;
  double py = copy.pivotY;
  double top = 1e30;
  double bottom = -1e30;
  for (double cx : {0.0, 1.0}) {
    for (double cy : {0.0, 1.0}) {
      double dx = copy.left + (cx ? inkRight : inkLeft) - px;
      double dy = copy.top + (cy ? inkBottom : inkTop) - py;
      double y = py + dx * s + dy * c;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  int firstRow = std::max(clipTop, static_cast<int>(std::floor(top)) - 1);
  int endRow = std::min(clipBottom, static_cast<int>(std::ceil(bottom)) + 1);

  Part part{source.pixels + copy.sourceTop * source.pitch + copy.sourceLeft, source.pitch,
            copy.sourceWidth, copy.sourceHeight};
  // The rectangle turned back: a target pixel's place in the unturned rectangle is linear
  // along a row.
  double slopeX = c;
  double slopeY = -s;
  double sweep = std::clamp(static_cast<double>(copy.sweep), 0.0, 360.0);
  double sweepRadians = sweep * kPi / 180;
  double ex = std::sin(sweepRadians);
  double ey = -std::cos(sweepRadians);
  double margin = turned ? 1 : 0;
  bool tinted = copy.tint != 0xffffffffu;
  // Smooth sampling looks half a pixel back, so a pixel's centre weighs its own pixel whole.
  double offset = turned ? -0.5 : 0;
  int32_t stepU = Fixed(slopeX * across);
  int32_t stepV = Fixed(slopeY * down);

  for (int row = firstRow; row < endRow; ++row) {
    double dy = row + 0.5 - py;
    // At pixel i: place = base + slope * (i + 0.5).
    double baseX = c * (-px) + s * dy + px - copy.left;
    double baseY = -s * (-px) + c * dy + py - copy.top;
    double from = clipLeft;
    double to = clipRight - 1;
    Solve(baseX, slopeX, inkLeft - margin, inkRight + margin, from, to);
    Solve(baseY, slopeY, inkTop - margin, inkBottom + margin, from, to);
    if (from > to) continue;
    int first = std::max(clipLeft, static_cast<int>(std::ceil(from)));
    int last = std::min(clipRight - 1, static_cast<int>(std::floor(to)));
    if (first > last) continue;
    uint32_t* out = target.pixels + row * target.pitch;
    double startX = baseX + slopeX * (first + 0.5);
    double startY = baseY + slopeY * (first + 0.5);
    int32_t u = Fixed(startX * across + offset);
    int32_t v = Fixed(startY * down + offset);
    double fx = startX / copy.width - 0.5;
    double fy = startY / copy.height - 0.5;
    double stepFx = slopeX / copy.width;
    double stepFy = slopeY / copy.height;
    for (int i = first; i <= last; ++i, u += stepU, v += stepV, fx += stepFx, fy += stepFy) {
      if (copy.fan && !InFan(copy.clockwise ? fx : -fx, fy, ex, ey, sweep)) continue;
      uint32_t pixel = turned ? part.Smooth(u, v) : part.At(u >> 16, v >> 16);
      if (pixel == 0) continue;
      if (!copy.blend) {
        out[i] = pixel;
        continue;
      }
      if (tinted) pixel = Modulate(pixel, copy.tint);
      Blend(out[i], pixel);
    }
  }
}

}  // namespace engine
