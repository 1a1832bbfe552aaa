#pragma once

#include <cstdint>

namespace engine {

// Design units: the screen is 1080 x 1920, x to the right, y downwards.
struct Vec2 {
  float x = 0;
  float y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
  return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
  return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float s) {
  return {a.x * s, a.y * s};
}
inline bool operator==(Vec2 a, Vec2 b) {
  return a.x == b.x && a.y == b.y;
}

// An axis-aligned rectangle given by its centre and its full size.
struct Rect {
  Vec2 center;
  Vec2 size;

  float Left() const { return center.x - size.x / 2; }
  float Right() const { return center.x + size.x / 2; }
  float Top() const { return center.y - size.y / 2; }
  float Bottom() const { return center.y + size.y / 2; }
  bool Contains(Vec2 p) const {
    return p.x >= Left() && p.x <= Right() && p.y >= Top() && p.y <= Bottom();
  }
  bool Overlaps(const Rect& o) const {
    return Left() <= o.Right() && o.Left() <= Right() && Top() <= o.Bottom() && o.Top() <= Bottom();
  }
};

// A colour with 0..255 channels, as tints are written in the game's rules.
struct Color {
  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

inline bool operator==(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace engine
