/*
 * Checks FramePool from raw blocks up to coroutine frames: memory can be filled and given back,
 * ended blocks are reused, a block may be released on another thread, and routines run by a
 * Scheduler share one block. Each block is released with the size it was allocated with. Reuse is
 * expected only where Keeps(size) is true; elsewhere the tests still write to the memory and
 * release it.
 */
#include "engine/time/FramePool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "engine/time/Scheduler.h"

namespace engine {
namespace {

TEST(FramePoolTest, FramesOfEverySizeAreWhollyUsableAndReusedOnlyWithinTheirStep) {
  const std::size_t sizes[] = {1, 63, 64, 65, 500, 2047, 2048, 2049, 100000};
  for (std::size_t size : sizes) {
    SCOPED_TRACE(size);
    void* a = FramePool::Allocate(size);
    void* b = FramePool::Allocate(size);
    ASSERT_NE(a, b);
    // Both blocks are filled before either is read, so an overlap shows: a's last byte would read
    // 0xCD if b's fill had reached it.
    std::memset(a, 0xAB, size);
    std::memset(b, 0xCD, size);
    EXPECT_EQ(static_cast<unsigned char*>(a)[size - 1], 0xAB);
    EXPECT_EQ(static_cast<unsigned char*>(b)[0], 0xCD);
    FramePool::Release(a, size);
    void* again = FramePool::Allocate(size);
    if (FramePool::Keeps(size)) {
      EXPECT_EQ(again, a);
    }
    FramePool::Release(again, size);
    // A frame a step bigger never gets a smaller step's block.
    if (size + FramePool::kGranule <= FramePool::kLargest) {
      void* bigger = FramePool::Allocate(size + FramePool::kGranule);
      EXPECT_NE(bigger, a);
      std::memset(bigger, 0xEF, size + FramePool::kGranule);
      FramePool::Release(bigger, size + FramePool::kGranule);
    }
    FramePool::Release(b, size);
  }
}

TEST(FramePoolTest, ABurstOfEndedFramesIsReusedUpToTheLimit) {
  const std::size_t size = 320;
  std::vector<void*> burst;
  // Forty more than the limit, so releasing the burst overfills what is kept for this size.
  for (int i = 0; i < FramePool::kKeptPerSize + 40; ++i)
    burst.push_back(FramePool::Allocate(size));
  std::set<void*> ended(burst.begin(), burst.end());
  for (void* frame : burst)
    FramePool::Release(frame, size);
  int reused = 0;
  std::vector<void*> next;
  for (int i = 0; i < FramePool::kKeptPerSize + 40; ++i) {
    next.push_back(FramePool::Allocate(size));
    reused += ended.count(next.back()) != 0 ? 1 : 0;
  }
  if (FramePool::Keeps(size)) {
    // A lower bound, because blocks past the limit may get the same addresses again by chance.
    EXPECT_GE(reused, FramePool::kKeptPerSize);
  }
  for (void* frame : next)
    FramePool::Release(frame, size);
}

TEST(FramePoolTest, AFrameMayEndOnAnotherThreadAndThreadsGiveTheirFramesBack) {
  void* made = FramePool::Allocate(200);
  std::thread([made] {
    FramePool::Release(made, 200);
    // Kept here, then given back to the heap as the thread ends.
    void* own = FramePool::Allocate(200);
    FramePool::Release(own, 200);
  }).join();
  std::thread([] {
    void* fresh = FramePool::Allocate(200);
    std::memset(fresh, 1, 200);
    FramePool::Release(fresh, 200);
  }).join();
  void* here = FramePool::Allocate(200);
  std::memset(here, 2, 200);
  FramePool::Release(here, 200);
}

// The local is in scope across the co_await, so it lives in the coroutine frame and its address
// tells one frame from another.
Routine Mark(std::vector<const void*>& frames) {
  int local = 0;
  frames.push_back(&local);
  co_await WaitGame{1};
}

TEST(FramePoolTest, ARoutineStartedAfterAnotherEndedRunsInTheEndedOnesFrame) {
  Scheduler scheduler;
  std::vector<const void*> frames;
  for (int i = 0; i < 3; ++i) {
    scheduler.Start(Mark(frames));
    // Runs to 1.5, 2.5 and 3.5, so each wait of 1 is over and its frame free before the next
    // Start.
    scheduler.RunUntil(i + 1.5, nullptr);
  }
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(scheduler.AliveCount(), 0u);
  // A small routine's frame is well within the kept sizes.
  if (FramePool::Keeps(1)) {
    EXPECT_EQ(frames[1], frames[0]);
    EXPECT_EQ(frames[2], frames[0]);
  }
}

}  // namespace
}  // namespace engine
