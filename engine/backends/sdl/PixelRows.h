#pragma once

#include <cstdint>

#include "engine/backends/sdl/InkRuns.h"

namespace engine {

// The loops along a row of 32-bit pixels (alpha in the top byte, the colour channels treated
// alike) that every copy into the picture ends in, with SDL's own arithmetic so a picture comes
// out as SDL draws it: its quick blend for an untinted copy of a picture of the target's layout
// at its own size, its exact one (a tint first, then dividing by 255) for everything else.
// Four pixels at a time, two channels to a 32-bit lane, so a row costs a few operations a
// pixel and the same code serves a browser without vector units.
class PixelRows {
 public:
  // `count` pixels of `from` (tinted unless `tint` is white) blended over `into` by the rule
  // SDL would take: its quick one for an untinted copy unless `exact`, its exact one else.
  //
  // The quick rule: colour = from * alpha / 256 + into * (255 - alpha) / 256, each rounded
  // down, alpha likewise with from's taken as 255; fully transparent pixels leave `into` alone
  // and fully opaque ones replace it.
  // The exact rule: `from` modulated by `tint` (each channel times the tint's / 255, rounded
  // down), then colour = from * alpha / 255 + into * (255 - alpha) / 255, each rounded down,
  // alpha likewise.
  static void Copy(uint32_t* into, const uint32_t* from, int count, uint32_t tint, bool exact);
  // The same through a row's runs, only pixels [left, right) of it: opaque runs copied (or
  // modulated, under an opaque tint), runs of one colour blended as that colour, the rest
  // pixel by pixel.
  static void CopyRuns(uint32_t* into, const uint32_t* from, const InkRuns::Run* begin,
                       const InkRuns::Run* end, int left, int right, uint32_t tint, bool exact);
  // `count` pixels of one colour, replacing what is there, or blended over it by the exact rule.
  static void Fill(uint32_t* into, int count, uint32_t colour);
  static void BlendFill(uint32_t* into, int count, uint32_t colour);
};

}  // namespace engine
