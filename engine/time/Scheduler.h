#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

// Runs timed routines and timed actions on two clocks: real seconds, and game seconds that
// advance at the global time scale.
//
// Deadlines are exact. A wait ends at the moment it began plus its length, and the resumed
// routine continues from that moment, so the next wait it starts begins at the deadline and not
// at the frame that noticed it. Whatever is due resumes in order of its deadline (game deadlines
// are placed on the real clock through the time scale), then in the order the routines were
// started. The same inputs therefore give the same run at any frame rate.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Starts a routine: it runs at once up to its first wait.
  RoutineHandle Start(Routine routine);
  // Runs `action` once, `seconds` from now on the given clock (kFrame: at the next frame).
  RoutineHandle After(WaitKind clock, double seconds, std::function<void()> action);
  // Runs `action` once when the game clock reaches `gameTime` (at once if it has already).
  RoutineHandle AtGameTime(double gameTime, std::function<void()> action);
  // Ends a routine or cancels an action. Stopping what has already ended does nothing; a
  // routine that stops itself runs on to its next wait and ends there.
  void Stop(RoutineHandle handle);
  bool IsAlive(RoutineHandle handle) const;
  size_t AliveCount() const { return alive_; }

  double RealTime() const { return realNow_; }
  double GameTime() const { return gameNow_; }
  float TimeScale() const { return scale_; }
  void SetTimeScale(float scale);
  // The real moment at which the game clock will read `gameTime` at the current scale.
  double RealAt(double gameTime) const;

  // Resumes, one by one and in order, everything due at or before `realTarget`, moving both
  // clocks to each deadline; `afterEach` runs after every resumption. Ends with the clocks at
  // `realTarget`.
  void RunUntil(double realTarget, const std::function<void()>& afterEach) {
    // Most frames have nothing due, as the tops' moments kept since the last change tell.
    if (dueKnown_ && dueReal_ > realTarget && dueGame_ > realTarget) {
      MoveClocksTo(realTarget);
      return;
    }
    RunDue(realTarget, afterEach);
  }
  // Resumes the routines that wait for the next frame.
  void ResumeFrameWaiters(const std::function<void()>& afterEach) {
    if (!frameWaiters_.empty()) ResumeWaitingFrame(afterEach);
  }
  // The real moment of the earliest pending deadline, or infinity.
  double NextDeadline();

  // Called by a routine's wait.
  void Suspend(uint64_t id, WaitKind kind, double seconds);

 private:
  struct Entry {
    uint64_t id = 0;  // 0: a free place
    Routine::Handle coroutine;
    std::function<void()> action;
    uint64_t waitSerial = 0;
    bool running = false;
    bool stopRequested = false;
  };
  // An id is the start's number (so ids sort in start order) above the entry's place.
  static constexpr int kPlaceBits = 24;
  static constexpr uint64_t kPlaceMask = (uint64_t{1} << kPlaceBits) - 1;
  struct Due {
    double deadline;
    uint64_t id;
    uint64_t serial;
    bool operator>(const Due& o) const {
      return deadline != o.deadline ? deadline > o.deadline : id > o.id;
    }
  };
  using DueQueue = std::priority_queue<Due, std::vector<Due>, std::greater<Due>>;
  struct Next {
    bool game;
    double real;
    Due due;
  };

  // An empty entry in a free place, with its new id.
  Entry& NewEntry();
  // The live entry with that id, or nothing.
  Entry* Find(uint64_t id);
  const Entry* Find(uint64_t id) const;
  void Free(Entry& entry);
  void Queue(uint64_t id, WaitKind kind, double begin, double seconds);
  bool IsCurrent(const Due& due) const;
  bool NothingDueBy(double realTarget) const;
  // The same, from the tops' moments kept since the last change.
  bool KnownNothingDueBy(double realTarget);
  void DropStale(DueQueue& queue);
  bool PeekNext(Next& next);
  void Resume(uint64_t id);
  void ResumeWaitingFrame(const std::function<void()>& afterEach);
  double GameAt(double realTime) const {
    return segmentGame_ + (realTime - segmentReal_) * static_cast<double>(scale_);
  }
  void RunDue(double realTarget, const std::function<void()>& afterEach);
  // Both clocks on to the real moment, when it is later.
  void MoveClocksTo(double realTarget) {
    if (realTarget > realNow_) {
      realNow_ = realTarget;
      gameNow_ = std::max(gameNow_, GameAt(realNow_));
    }
  }

  // Entries in places that are used again once free, in blocks that never move, so an entry
  // stays where it is while the routine it resumes starts others; a place is found with a shift
  // and a mask, as every wait, resumption and stop looks one up.
  static constexpr size_t kBlockBits = 8;
  static constexpr size_t kBlockSize = size_t{1} << kBlockBits;
  Entry& At(size_t place) { return blocks_[place >> kBlockBits][place & (kBlockSize - 1)]; }
  std::vector<std::unique_ptr<Entry[]>> blocks_;
  size_t places_ = 0;
  std::vector<size_t> freePlaces_;
  size_t alive_ = 0;
  uint64_t starts_ = 0;
  DueQueue realQueue_;
  DueQueue gameQueue_;
  std::vector<Due> frameWaiters_;
  std::vector<Due> spareWaiters_;
  // The real moments of the queues' tops, stale or not, while dueKnown_.
  double dueReal_ = 0;
  double dueGame_ = 0;
  bool dueKnown_ = false;
  bool destroying_ = false;

  double realNow_ = 0;
  double gameNow_ = 0;
  float scale_ = 1;
  // The game clock is a straight line through the last change of scale.
  double segmentReal_ = 0;
  double segmentGame_ = 0;
};

}  // namespace engine
