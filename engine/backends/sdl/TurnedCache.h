#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/SoftwareDraw.h"

namespace engine {

// Turned sprites and radial fills as drawn this frame or the last, to be copied again: robots
// that work in step hold the same arm at the same angle twenty times in a frame. A kept picture
// is the sprite's pixels turned (or cut to the fan) and nothing else, so copying it with its
// tint and blend gives the same pixels as drawing it afresh.
class TurnedCache {
 public:
  // A turned picture and where it lies from the copy's rectangle's top left, rounded down.
  struct Picture {
    std::vector<uint32_t> pixels;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    InkRuns runs;
  };

  // `copy` drawn alone, from the picture `source` named by `id`; made when none is kept.
  const Picture& Get(const void* id, const SoftwareDraw::Pixels& source,
                     const SoftwareDraw::Copy& copy);
  // What was not drawn in this frame or the last goes.
  void EndFrame();
  size_t Pictures() const { return entries_.size(); }

 private:
  using Key = std::tuple<const void*, int, int, int, int, float, float, float, float, float, float,
                         float, bool, float, bool>;
  struct Entry {
    Picture picture;
    uint64_t lastUsed = 0;
  };

  static Picture Make(const SoftwareDraw::Pixels& source, const SoftwareDraw::Copy& copy);

  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
