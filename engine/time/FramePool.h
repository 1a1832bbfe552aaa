#pragma once

#include <cstddef>

namespace engine {

// Memory for routine frames. A line starts a routine for every shoe it ships and every sale,
// thousands an hour, and each frame is the same few sizes: ended frames wait on a short list per
// size and the next start of that size takes one back instead of asking the heap.
//
// Lists are per thread, so a frame may end on any thread; a thread's lists are given back to the
// heap when it ends, and frames that end after that go straight to the heap. Under the address
// sanitizer every frame comes from the heap, so that a frame used after its end is still caught.
class FramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Release(void* frame, std::size_t size) noexcept;

  // Whether frames of that size are kept for reuse on this build.
  static bool Keeps(std::size_t size);

  // Frames at most this big are kept, on lists of kGranule steps.
  static constexpr std::size_t kGranule = 64;
  static constexpr std::size_t kLargest = 2048;
  // A list keeps no more than this many ended frames: a burst of routines gives the rest back.
  static constexpr int kKeptPerSize = 256;
};

}  // namespace engine
