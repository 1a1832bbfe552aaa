/*
 * Keeps turned and fan-cut sprites as finished pixels, so that a copy drawn again costs a plain
 * copy and no turning. Get looks a copy up by what shapes its pixels, stamps it with the current
 * frame and, from the second request on, has Make draw it once. EndFrame drops entries gone stale
 * and moves the frame counter on, so the ages hold only if it runs once per frame.
 */
#include "engine/backends/sdl/TurnedCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

const TurnedCache::Picture* TurnedCache::Get(const void* id, const SoftwareDraw::Pixels& source,
                                             const SoftwareDraw::Copy& copy) {
  // Copies alike up to whole pixels of where they stand turn out alike.
  float left = std::floor(copy.left);
  float top = std::floor(copy.top);
  // Positions enter the key relative to the whole pixel: left 10.25 with pivot 14.25 gives 0.25
  // and 4.25, the same as left 30.25 with pivot 34.25. Tint and blend are left out because Make
  // overrides both, and the sweep is zeroed without a fan so that a leftover value cannot split
  // equal copies.
  Key key{id,
          copy.sourceLeft,
          copy.sourceTop,
          copy.sourceWidth,
          copy.sourceHeight,
          copy.left - left,
          copy.top - top,
          copy.width,
          copy.height,
          copy.pivotX - left,
          copy.pivotY - top,
          copy.degrees,
          copy.fan,
          copy.fan ? copy.sweep : 0,
          copy.fan && copy.clockwise};
  auto [it, first] = entries_.try_emplace(key);
  Entry& entry = it->second;
  entry.lastUsed = frame_;
  if (first) return nullptr;
  if (!entry.made) {
    // Moved by the same whole pixels as the key, so the picture fits every later copy that shares
    // it.
    SoftwareDraw::Copy alone = copy;
    alone.left -= left;
    alone.top -= top;
    alone.pivotX -= left;
    alone.pivotY -= top;
    entry.picture = Make(source, alone);
    entry.made = true;
  }
  // Map nodes do not move, so the pointer holds until EndFrame erases the entry.
  return &entry.picture;
}

TurnedCache::Picture TurnedCache::Make(const SoftwareDraw::Pixels& source,
                                       const SoftwareDraw::Copy& copy) {
  // The box the turned rectangle can reach, with a pixel to spare for the smooth edges.
  double radians = static_cast<double>(copy.degrees) * kPi / 180;
  double c = std::cos(radians);
  double s = std::sin(radians);
  double lowX = 1e30, lowY = 1e30, highX = -1e30, highY = -1e30;
  for (double cx : {0.0, 1.0}) {
    for (double cy : {0.0, 1.0}) {
      // Each corner is taken relative to the pivot, turned, and put back.
      double dx = copy.left + cx * copy.width - copy.pivotX;
      double dy = copy.top + cy * copy.height - copy.pivotY;
      double x = copy.pivotX + dx * c - dy * s;
      double y = copy.pivotY + dx * s + dy * c;
      lowX = std::min(lowX, x);
      highX = std::max(highX, x);
      lowY = std::min(lowY, y);
      highY = std::max(highY, y);
    }
  }
  Picture picture;
  // An unturned copy from 0.25 to 10.25 gives left 0 - 2 = -2 and width 11 + 2 + 2 = 15.
  picture.left = static_cast<int>(std::floor(lowX)) - 2;
  picture.top = static_cast<int>(std::floor(lowY)) - 2;
  picture.width = static_cast<int>(std::ceil(highX)) + 2 - picture.left;
  picture.height = static_cast<int>(std::ceil(highY)) + 2 - picture.top;
  picture.pixels.assign(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height),
                        0);
  SoftwareDraw::Copy alone = copy;
  alone.left -= static_cast<float>(picture.left);
  alone.top -= static_cast<float>(picture.top);
  alone.pivotX -= static_cast<float>(picture.left);
  alone.pivotY -= static_cast<float>(picture.top);
  // White and unblended, so the source's own colour and alpha are stored; the caller's tint and
  // blend come when the picture is copied.
  alone.tint = 0xffffffffu;
  alone.blend = false;
  SoftwareDraw::Pixels into{picture.pixels.data(), picture.width, picture.height, picture.width};
  SoftwareDraw::Draw(into, {0, 0, picture.width, picture.height}, source, alone);
  picture.runs = InkRuns::Of(picture.pixels.data(), picture.width, picture.height, picture.width);
  return picture;
}

size_t TurnedCache::Pictures() const {
  size_t made = 0;
  for (const auto& [key, entry] : entries_)
    made += entry.made;
  return made;
}

void TurnedCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // An entry last used in frame 5 survives the ends of frames 5 and 6 and goes at the end of 7.
    // Adding on the left avoids the unsigned wrap that frame_ - 1 would have at frame 0.
    if (it->second.lastUsed + 1 < frame_) {
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace engine
