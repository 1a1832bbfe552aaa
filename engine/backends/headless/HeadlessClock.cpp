/*
 * Works out device time as start plus shift plus elapsed seconds, and converts between UTC and
 * local ticks. Setting the time changes only the shift, so the clock keeps running afterwards.
 */
#include "engine/backends/headless/HeadlessClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/platform/DateTime.h"

namespace engine {

HeadlessClock::HeadlessClock(int64_t startUtcTicks, std::optional<int> utcOffsetSeconds)
    : start_(startUtcTicks), offset_(utcOffsetSeconds) {}

int64_t HeadlessClock::NowUtcTicks() const {
  double elapsed = elapsed_ ? elapsed_() : 0;
  return start_ + shift_ + std::llround(elapsed * static_cast<double>(kTicksPerSecond));
}

int64_t HeadlessClock::UtcOffsetTicksAt(int64_t utcTicks) const {
  if (offset_) return int64_t{*offset_} * kTicksPerSecond;
  std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks()) / kTicksPerSecond);
  std::tm local{};
  if (!localtime_r(&seconds, &local)) return 0;
  return int64_t{local.tm_gmtoff} * kTicksPerSecond;
}

// The offset depends on the UTC moment being sought, so a first guess reads the local time as if
// it were UTC, and the offset at that guess gives the answer.
int64_t HeadlessClock::UtcFromLocal(int64_t localTicks) const {
  int64_t guess = localTicks - UtcOffsetTicksAt(localTicks);
  return localTicks - UtcOffsetTicksAt(guess);
}

void HeadlessClock::SetLocal(int64_t localTicks) {
  // With the clock at 09:00 UTC and a target of 12:00 UTC, shift grows by three hours.
  shift_ += UtcFromLocal(localTicks) - NowUtcTicks();
}

int64_t HeadlessClock::SystemUtcTicks() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 nanoseconds.
  auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return UnixEpochTicks() + ticks;
}

}  // namespace engine
