#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/Clock.h"

namespace engine {

// A device clock that the host moves: it starts at a given moment and runs with the engine's
// real time, and scripts can set or shift it. The zone is a fixed offset, or the machine's own
// rules when none is given.
class HeadlessClock : public Clock {
 public:
  HeadlessClock(int64_t startUtcTicks, std::optional<int> utcOffsetSeconds);

  // Where the real seconds since the start come from (the engine's real clock).
  void SetElapsedSource(std::function<double()> elapsed) { elapsed_ = std::move(elapsed); }
  void SetLocal(int64_t localTicks);
  void Shift(int64_t ticks) { shift_ += ticks; }
  void SetUtcOffset(std::optional<int> seconds) { offset_ = seconds; }

  int64_t NowUtcTicks() const override;
  int64_t UtcOffsetTicksAt(int64_t utcTicks) const override;

  // The UTC moment that reads as this local time (for the machine's rules, the first match).
  int64_t UtcFromLocal(int64_t localTicks) const;
  // The machine's real clock, in UTC ticks.
  static int64_t SystemUtcTicks();

 private:
  int64_t start_;
  int64_t shift_ = 0;
  std::optional<int> offset_;
  std::function<double()> elapsed_;
};

}  // namespace engine
