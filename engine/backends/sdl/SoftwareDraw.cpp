#include "engine/backends/sdl/SoftwareDraw.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kLanes = 0x00ff00ffu;
constexpr uint32_t kAlpha = 0xff000000u;

// Two pictures' pixels mixed, `weight` 0..256 of the second, every channel alike.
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
    uint32_t c = (pixel >> shift) & 0xff;
    uint32_t m = (tint >> shift) & 0xff;
    out |= ((c * m + 127) / 255) << shift;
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
  const SoftwareDraw::Pixels& pixels;
  int left, top, width, height;

  uint32_t At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels.pixels[(top + y) * pixels.pitch + left + x];
  }
  // Between the four nearest pixels, as SDL's smooth turning samples.
  uint32_t Smooth(double u, double v) const {
    double x = std::floor(u);
    double y = std::floor(v);
    int ix = static_cast<int>(x);
    int iy = static_cast<int>(y);
    uint32_t wx = static_cast<uint32_t>((u - x) * 256);
    uint32_t wy = static_cast<uint32_t>((v - y) * 256);
    const uint32_t* row = nullptr;
    uint32_t a, b, c, d;
    if (ix >= 0 && iy >= 0 && ix + 1 < width && iy + 1 < height) {
      row = pixels.pixels + (top + iy) * pixels.pitch + left + ix;
      a = row[0];
      b = row[1];
      c = row[pixels.pitch];
      d = row[pixels.pitch + 1];
    } else {
      a = At(ix, iy);
      b = At(ix + 1, iy);
      c = At(ix, iy + 1);
      d = At(ix + 1, iy + 1);
    }
    if ((a | b | c | d) == 0) return 0;
    return Mix(Mix(a, b, wx), Mix(c, d, wx), wy);
  }
};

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

void SoftwareDraw::Draw(const Pixels& target, const Clip& clip, const Pixels& source,
                        const Copy& copy) {
  if (copy.width <= 0 || copy.height <= 0 || copy.sourceWidth <= 0 || copy.sourceHeight <= 0)
    return;
  int clipLeft = std::max(0, clip.x);
  int clipTop = std::max(0, clip.y);
  int clipRight = std::min(target.width, clip.x + clip.w);
  int clipBottom = std::min(target.height, clip.y + clip.h);
  if (clipLeft >= clipRight || clipTop >= clipBottom) return;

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
      double dx = copy.left + cx * copy.width - px;
      double dy = copy.top + cy * copy.height - py;
      double y = py + dx * s + dy * c;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  int firstRow = std::max(clipTop, static_cast<int>(std::floor(top)) - 1);
  int endRow = std::min(clipBottom, static_cast<int>(std::ceil(bottom)) + 1);

  Part part{source, copy.sourceLeft, copy.sourceTop, copy.sourceWidth, copy.sourceHeight};
  double across = copy.sourceWidth / static_cast<double>(copy.width);
  double down = copy.sourceHeight / static_cast<double>(copy.height);
  // The rectangle turned back: a target pixel's place in the unturned rectangle is linear
  // along a row.
  double slopeX = c;
  double slopeY = -s;
  double sweep = std::clamp(static_cast<double>(copy.sweep), 0.0, 360.0);
  double sweepRadians = sweep * kPi / 180;
  double ex = std::sin(sweepRadians);
  double ey = -std::cos(sweepRadians);
  double margin = turned ? 0.5 : 0;
  bool tinted = copy.tint != 0xffffffffu;

  for (int row = firstRow; row < endRow; ++row) {
    double dy = row + 0.5 - py;
    // At pixel i: place = base + slope * (i + 0.5).
    double baseX = c * (-px) + s * dy + px - copy.left;
    double baseY = -s * (-px) + c * dy + py - copy.top;
    double from = clipLeft;
    double to = clipRight - 1;
    Solve(baseX, slopeX, -margin, copy.width + margin, from, to);
    Solve(baseY, slopeY, -margin, copy.height + margin, from, to);
    if (from > to) continue;
    int first = std::max(clipLeft, static_cast<int>(std::ceil(from)));
    int last = std::min(clipRight - 1, static_cast<int>(std::floor(to)));
    uint32_t* out = target.pixels + row * target.pitch;
    for (int i = first; i <= last; ++i) {
      double qx = baseX + slopeX * (i + 0.5);
      double qy = baseY + slopeY * (i + 0.5);
      if (copy.fan) {
        double fx = qx / copy.width - 0.5;
        double fy = qy / copy.height - 0.5;
        if (!InFan(copy.clockwise ? fx : -fx, fy, ex, ey, sweep)) continue;
      }
      uint32_t pixel;
      if (turned) {
        pixel = part.Smooth(qx * across - 0.5, qy * down - 0.5);
      } else {
        pixel = part.At(static_cast<int>(std::floor(qx * across)),
                        static_cast<int>(std::floor(qy * down)));
      }
      if (pixel == 0) continue;
      if (tinted) pixel = Modulate(pixel, copy.tint);
      Blend(out[i], pixel);
    }
  }
}

}  // namespace engine
