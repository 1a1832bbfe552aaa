#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/InkRuns.h"
#include "engine/backends/sdl/SoftwareDraw.h"

namespace engine {

// Turned sprites and radial fills drawn more than once this frame or the last, to be copied
// again: robots that work in step hold the same arm at the same angle twenty times in a frame.
// A copy seen for the first time is drawn straight (arms swing and rings fill a little every
// frame: most are drawn once); seen again, its picture is made and kept. A kept picture is the
// sprite's pixels turned (or cut to the fan) and nothing else, so copying it with its tint and
// blend gives the same pixels as drawing it afresh.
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

  // `copy` drawn alone, from the picture `source` named by `id`: made when the same copy was
  // asked for before, this frame or the last, and none is kept yet; none the first time.
  const Picture* Get(const void* id, const SoftwareDraw::Pixels& source,
                     const SoftwareDraw::Copy& copy);
  // What was not drawn in this frame or the last goes.
  void EndFrame();
  // The pictures kept (not the copies seen only once).
  size_t Pictures() const;

 private:
  using Key = std::tuple<const void*, int, int, int, int, float, float, float, float, float, float,
                         float, bool, float, bool>;
  struct Entry {
    Picture picture;
    bool made = false;
    uint64_t lastUsed = 0;
  };

  static Picture Make(const SoftwareDraw::Pixels& source, const SoftwareDraw::Copy& copy);

  std::map<Key, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace engine
