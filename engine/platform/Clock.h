#pragma once

#include <cstdint>

namespace engine {

// The device's clock and time-zone rules, in ticks (see DateTime.h).
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t NowUtcTicks() const = 0;
  // The zone's offset from UTC, in ticks, at the given moment (daylight saving included).
  virtual int64_t UtcOffsetTicksAt(int64_t utcTicks) const = 0;

  int64_t NowLocalTicks() const { return LocalFromUtc(NowUtcTicks()); }
  int64_t LocalFromUtc(int64_t utcTicks) const { return utcTicks + UtcOffsetTicksAt(utcTicks); }
};

}  // namespace engine
