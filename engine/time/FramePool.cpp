#include "engine/time/FramePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SOLEMILL_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOLEMILL_FRAMES_FROM_HEAP 1
#endif
#endif

namespace engine {

namespace {

constexpr std::size_t kSizes = FramePool::kLargest / FramePool::kGranule;

struct FreeFrame {
  FreeFrame* next;
};

// Plain data, so it stays usable while the thread's other objects are destroyed at its end.
struct Lists {
  FreeFrame* head[kSizes];
  int count[kSizes];
  bool closed;
};

thread_local Lists lists{};

// Gives a thread's kept frames back to the heap when the thread ends.
struct Closer {
  bool armed = false;
  ~Closer() {
    lists.closed = true;
    for (std::size_t i = 0; i < kSizes; ++i) {
      while (FreeFrame* frame = lists.head[i]) {
        lists.head[i] = frame->next;
        ::operator delete(frame);
      }
      lists.count[i] = 0;
    }
  }
};

thread_local Closer closer;

std::size_t SizeIndex(std::size_t size) {
  return (size + FramePool::kGranule - 1) / FramePool::kGranule - 1;
}

}  // namespace

bool FramePool::Keeps(std::size_t size) {
#ifdef SOLEMILL_FRAMES_FROM_HEAP
  (void)size;
  return false;
#else
  return size > 0 && size <= kLargest;
#endif
}

void* FramePool::Allocate(std::size_t size) {
  if (!Keeps(size)) return ::operator new(size);
  // Always the whole step: the frame may end on a thread whose lists still keep frames.
  std::size_t index = SizeIndex(size);
  if (FreeFrame* frame = lists.closed ? nullptr : lists.head[index]) {
    lists.head[index] = frame->next;
    --lists.count[index];
    return frame;
  }
  return ::operator new((index + 1) * kGranule);
}

void FramePool::Release(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (!Keeps(size) || lists.closed) {
    ::operator delete(frame);
    return;
  }
  std::size_t index = SizeIndex(size);
  if (lists.count[index] >= kKeptPerSize) {
    ::operator delete(frame);
    return;
  }
  // Arming the closer ties its end to this thread, which may keep frames it never made.
  closer.armed = true;
  auto* kept = static_cast<FreeFrame*>(frame);
  kept->next = lists.head[index];
  lists.head[index] = kept;
  ++lists.count[index];
}

}  // namespace engine
