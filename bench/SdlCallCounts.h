#pragma once

#include <cstdint>

namespace bench {

// What the drawing asked of SDL's renderer, counted where the engine's calls reach SDL (the
// benchmark program is linked with those calls wrapped): each copy, geometry and fill the
// engine asks for, and each texture made from a surface or updated is an upload of its bytes.
// `batches` are the draw calls SDL 2.26's GL and GLES2 renderers send for them: SDL queues
// every copy and fill as triangles and sends a run of them in one call while the texture and
// blend mode stay the same and nothing else (a clip, a target, a flush, an upload) comes
// between.
struct SdlCallCounts {
  uint64_t draws = 0;
  uint64_t batches = 0;
  uint64_t uploads = 0;
  uint64_t uploadBytes = 0;

  static SdlCallCounts Now();
};

}  // namespace bench
