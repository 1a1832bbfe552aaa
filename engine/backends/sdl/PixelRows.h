#pragma once

#include <cstdint>

namespace engine {

// The loops along a row of 32-bit pixels (alpha in the top byte, the colour channels treated
// alike) that every copy into the picture ends in, with SDL's own arithmetic so a picture comes
// out as SDL draws it: its quick blend for an untinted copy of a picture of the target's layout
// at its own size, its exact one (a tint first, then dividing by 255) for everything else.
// Four pixels at a time, two channels to a 32-bit lane, so a row costs a few operations a
// pixel and the same code serves a browser without vector units.
class PixelRows {
 public:
  // `count` pixels of `from` blended over `into` by SDL's quick rule: colour = from * alpha /
  // 256 + into * (255 - alpha) / 256, each rounded down, alpha likewise with from's as 255;
  // fully transparent pixels leave `into` alone, fully opaque ones replace it.
  static void Blend(uint32_t* into, const uint32_t* from, int count);
  // By SDL's exact rule: `from` modulated by `tint` (each channel times the tint's / 255,
  // rounded down), then colour = from * alpha / 255 + into * (255 - alpha) / 255, each
  // rounded down, alpha likewise. A white tint modulates nothing.
  static void BlendTinted(uint32_t* into, const uint32_t* from, int count, uint32_t tint);
  // `from` modulated by `tint`, replacing what is there: fully opaque pixels under an opaque
  // tint, which the exact blend would give as they are.
  static void CopyTinted(uint32_t* into, const uint32_t* from, int count, uint32_t tint);
  // `count` pixels of one colour, replacing what is there, or blended over it by the exact rule.
  static void Fill(uint32_t* into, int count, uint32_t colour);
  static void BlendFill(uint32_t* into, int count, uint32_t colour);
};

}  // namespace engine
