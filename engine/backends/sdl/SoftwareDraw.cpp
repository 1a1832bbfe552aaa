#include "engine/backends/sdl/SoftwareDraw.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/PixelRows.h"

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kLanes = 0x00ff00ffu;
// Pixels of a row sampled at a time before they are blended in.
constexpr int kChunk = 256;

// Two pictures' pixels mixed, `weight` 0..255 of 256 of the second, every channel alike.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t weight) {
  uint32_t keep = 256 - weight;
  uint32_t low = (((a & kLanes) * keep + (b & kLanes) * weight) >> 8) & kLanes;
  uint32_t high = ((((a >> 8) & kLanes) * keep + ((b >> 8) & kLanes) * weight) >> 8) & kLanes;
  return low | (high << 8);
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

namespace {

struct Bounds {
  int left, top, right, bottom;
};

// The clip within the target.
Bounds Within(const SoftwareDraw::Pixels& target, const SoftwareDraw::Clip& clip) {
  return {std::max(0, clip.x), std::max(0, clip.y), std::min(target.width, clip.x + clip.w),
          std::min(target.height, clip.y + clip.h)};
}

}  // namespace

void SoftwareDraw::Copied(const Pixels& target, const Clip& clip, const Sheet& sheet) {
  // The part within its picture, then within the clip; a target pixel x is the picture's
  // x - shiftX.
  int shiftX = sheet.left - sheet.sourceLeft;
  int shiftY = sheet.top - sheet.sourceTop;
  Bounds bounds = Within(target, clip);
  int from = std::max({0, sheet.sourceLeft, bounds.left - shiftX});
  int to =
      std::min({sheet.picture.width, sheet.sourceLeft + sheet.sourceWidth, bounds.right - shiftX});
  int firstRow = std::max({0, sheet.sourceTop, bounds.top - shiftY});
  int endRow = std::min(
      {sheet.picture.height, sheet.sourceTop + sheet.sourceHeight, bounds.bottom - shiftY});
  if (from >= to || sheet.tint >> 24 == 0) return;
  bool cut = sheet.runs && sheet.runs->Height() == sheet.picture.height;
  for (int y = firstRow; y < endRow; ++y) {
    const uint32_t* in = sheet.picture.pixels + static_cast<ptrdiff_t>(y) * sheet.picture.pitch;
    uint32_t* out = target.pixels + static_cast<ptrdiff_t>(y + shiftY) * target.pitch + shiftX;
    if (!cut) {
      PixelRows::Copy(out + from, in + from, to - from, sheet.tint, sheet.exact);
      continue;
    }
    PixelRows::CopyRuns(out, in, sheet.runs->RowBegin(y), sheet.runs->RowEnd(y), from, to,
                        sheet.tint, sheet.exact);
  }
}

void SoftwareDraw::Filled(const Pixels& target, const Clip& clip, const Fill& fill) {
  Bounds bounds = Within(target, clip);
  int from = std::max(bounds.left, fill.left);
  int to = std::min(bounds.right, fill.left + fill.width);
  int endRow = std::min(bounds.bottom, fill.top + fill.height);
  uint32_t alpha = fill.colour >> 24;
  if (from >= to || alpha == 0) return;
  for (int y = std::max(bounds.top, fill.top); y < endRow; ++y) {
    uint32_t* out = target.pixels + static_cast<ptrdiff_t>(y) * target.pitch + from;
    if (alpha == 0xff) {
      PixelRows::Fill(out, to - from, fill.colour);
    } else {
      PixelRows::BlendFill(out, to - from, fill.colour);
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

// Whether the pixel `i` of row `row` of an upright fan shows.
bool FanShows(const SoftwareDraw::Copy& copy, const Turning& turning, int i, int row) {
  double fx = (i + 0.5 - copy.left) / copy.width - 0.5;
  double fy = (row + 0.5 - copy.top) / copy.height - 0.5;
  return InFan(copy.clockwise ? fx : -fx, fy, turning.ex, turning.ey, turning.sweep);
}

// The stretches [from, to] of pixels first..last of row `row` of an upright fan that show: the
// fan's two edges cross the row once each at most, so between cuts a pixel either side of
// those crossings a stretch shows whole or not at all. Up to four; returns how many.
int FanStretches(const SoftwareDraw::Copy& copy, const Turning& turning, int row, int first,
                 int last, int (&stretches)[4][2]) {
  double fy = (row + 0.5 - copy.top) / copy.height - 0.5;
  // Where the edges cross, as fractions of the width from the centre: the top one (straight
  // up) and the sweep's end, if it is not level with the row.
  double crossings[2] = {0, 0};
  int count = 1;
  if (std::fabs(turning.ey) > 1e-12) crossings[count++] = fy * turning.ex / turning.ey;
  int nearest[2] = {first, first};
  int known = 0;
  for (int k = 0; k < count; ++k) {
    double fx = copy.clockwise ? crossings[k] : -crossings[k];
    double at = (fx + 0.5) * copy.width + copy.left - 0.5;
    if (std::fabs(at) < 1e9) nearest[known++] = static_cast<int>(std::floor(at));
  }
  if (known == 2 && nearest[0] > nearest[1]) std::swap(nearest[0], nearest[1]);
  // The cuts in order: the first pixel, a pixel either side of each crossing, past the last.
  int cuts[10] = {first};
  int cutCount = 1;
  for (int k = 0; k < known; ++k) {
    for (int cut = nearest[k] - 1; cut <= nearest[k] + 2; ++cut) {
      int at = std::clamp(cut, first, last + 1);
      if (at > cuts[cutCount - 1]) cuts[cutCount++] = at;
    }
  }
  if (last + 1 > cuts[cutCount - 1]) cuts[cutCount++] = last + 1;
  int found = 0;
  for (int k = 0; k + 1 < cutCount; ++k) {
    int from = cuts[k];
    int to = cuts[k + 1] - 1;
    if (from > to || !FanShows(copy, turning, from, row)) continue;
    if (found > 0 && stretches[found - 1][1] + 1 == from) {
      stretches[found - 1][1] = to;
    } else if (found < 4) {
      stretches[found][0] = from;
      stretches[found][1] = to;
      ++found;
    }
  }
  return found;
}

// An upright copy at its source's own size, standing at whole pixels, with the source's runs.
bool CopiesThroughRuns(const SoftwareDraw::Copy& copy, const Turning& turning) {
  return copy.runs && !turning.turned && copy.blend &&
         copy.runs->Height() >= copy.sourceTop + copy.sourceHeight &&
         static_cast<float>(copy.sourceWidth) == copy.width &&
         static_cast<float>(copy.sourceHeight) == copy.height &&
         std::floor(copy.left) == copy.left && std::floor(copy.top) == copy.top;
}

// One row of such a copy, pixels first..last of the target (a fan's only where it shows).
void CopyRow(const SoftwareDraw::Copy& copy, const Turning& turning, const Part& part, int row,
             int first, int last, uint32_t* out) {
  int shiftX = static_cast<int>(copy.left) - copy.sourceLeft;
  int sourceRow = row - static_cast<int>(copy.top) + copy.sourceTop;
  if (sourceRow < copy.sourceTop || sourceRow >= copy.sourceTop + copy.sourceHeight) return;
  first = std::max(first, shiftX + copy.sourceLeft);
  last = std::min(last, shiftX + copy.sourceLeft + copy.sourceWidth - 1);
  int stretches[4][2] = {{first, last}};
  int count = first <= last ? 1 : 0;
  if (copy.fan && count > 0) count = FanStretches(copy, turning, row, first, last, stretches);
  const uint32_t* in = part.pixels + (sourceRow - copy.sourceTop) * part.pitch - copy.sourceLeft;
  for (int k = 0; k < count; ++k) {
    PixelRows::CopyRuns(out + shiftX, in, copy.runs->RowBegin(sourceRow),
                        copy.runs->RowEnd(sourceRow), stretches[k][0] - shiftX,
                        stretches[k][1] + 1 - shiftX, copy.tint, copy.exact);
  }
}

// Sampled pixels cut into runs as a picture's rows are, only coarser: what is empty is left
// out (a turned sprite's box is mostly empty), opaque stretches are copied, the rest blended.
// Returns how many.
int CutSamples(const uint32_t* sampled, int count, InkRuns::Run* runs) {
  int cut = 0;
  for (int k = 0; k < count;) {
    uint32_t alpha = sampled[k] >> 24;
    if (alpha == 0) {
      ++k;
      continue;
    }
    InkRuns::Kind kind = alpha == 255 ? InkRuns::kOpaque : InkRuns::kBlended;
    int from = k;
    while (k < count && sampled[k] >> 24 != 0 &&
           (sampled[k] >> 24 == 255) == (kind == InkRuns::kOpaque))
      ++k;
    runs[cut++] = {static_cast<uint16_t>(from), static_cast<uint16_t>(k), kind};
  }
  return cut;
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
  // A pixel to spare: a turned copy's smooth edge, a stretched one's steps (below).
  double margin = 1;
  double from = clipLeft;
  double to = clipRight - 1;
  Solve(baseX, slopeX, turning.inkLeft - margin, turning.inkRight + margin, from, to);
  Solve(baseY, slopeY, turning.inkTop - margin, turning.inkBottom + margin, from, to);
  if (from > to) return;
  int first = std::max(clipLeft, static_cast<int>(std::ceil(from)));
  int last = std::min(clipRight - 1, static_cast<int>(std::floor(to)));
  if (CopiesThroughRuns(copy, turning)) {
    CopyRow(copy, turning, part, row, first, last, out);
    return;
  }
  double startX = baseX + slopeX * (first + 0.5);
  double startY = baseY + slopeY * (first + 0.5);
  // Smooth sampling looks half a pixel back, so a pixel's centre weighs its own pixel whole.
  double offset = turning.turned ? -0.5 : 0;
  int32_t u = Fixed(startX * turning.across + offset);
  int32_t v = Fixed(startY * turning.down + offset);
  int32_t stepU = Fixed(slopeX * turning.across);
  int32_t stepV = Fixed(slopeY * turning.down);
  if (!turning.turned) {
    // An upright copy stands at whole pixels; SDL steps through what it stretches in whole
    // 1/65536ths of a source pixel, rounded down, starting half a step in: the same steps
    // pick the same pixels.
    int64_t across = (int64_t{copy.sourceWidth} << 16) / std::max(1L, std::lround(copy.width));
    int64_t down = (int64_t{copy.sourceHeight} << 16) / std::max(1L, std::lround(copy.height));
    u = static_cast<int32_t>(across / 2 + (first - std::lround(copy.left)) * across);
    v = static_cast<int32_t>(down / 2 + (row - std::lround(copy.top)) * down);
    stepU = static_cast<int32_t>(across);
    stepV = 0;
  }
  double fx = startX / copy.width - 0.5;
  double fy = startY / copy.height - 0.5;
  double stepFx = slopeX / copy.width;
  double stepFy = slopeY / copy.height;
  // Sampled a stretch at a time, then tinted and blended in one pass.
  uint32_t sampled[kChunk];
  for (int start = first; start <= last; start += kChunk) {
    int count = std::min(kChunk, last + 1 - start);
    if (!turning.turned && !copy.fan) {
      // Stretched upright: one row of the source, its pixels picked along it.
      int y = v >> 16;
      if (y < 0 || y >= part.height) return;
      const uint32_t* line = part.pixels + y * part.pitch;
      for (int k = 0; k < count; ++k, u += stepU) {
        int x = u >> 16;
        sampled[k] = static_cast<unsigned>(x) < static_cast<unsigned>(part.width) ? line[x] : 0;
      }
    }
    for (int k = 0; k < count && (turning.turned || copy.fan);
         ++k, u += stepU, v += stepV, fx += stepFx, fy += stepFy) {
      // An upright fan shows where it shows when copied through runs, to the pixel.
      bool shown = !copy.fan || (turning.turned ? InFan(copy.clockwise ? fx : -fx, fy, turning.ex,
                                                        turning.ey, turning.sweep)
                                                : FanShows(copy, turning, start + k, row));
      sampled[k] = !shown ? 0 : turning.turned ? part.Smooth(u, v) : part.At(u >> 16, v >> 16);
    }
    uint32_t* into = out + start;
    if (copy.blend) {
      InkRuns::Run runs[kChunk];
      int cut = CutSamples(sampled, count, runs);
      PixelRows::CopyRuns(into, sampled, runs, runs + cut, 0, count, copy.tint, copy.exact);
      continue;
    }
    for (int k = 0; k < count; ++k) {
      if (sampled[k] != 0) into[k] = sampled[k];
    }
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
