#pragma once

#include <cstdint>

namespace bench {

// What the drawing asked of SDL's renderer, counted where the engine's calls reach SDL (the
// benchmark program is linked with those calls wrapped): on an accelerated renderer each copy,
// geometry and fill is one draw call, and each texture made from a surface or updated is an
// upload of its bytes.
struct SdlCallCounts {
  uint64_t draws = 0;
  uint64_t uploads = 0;
  uint64_t uploadBytes = 0;

  static SdlCallCounts Now();
};

}  // namespace bench
