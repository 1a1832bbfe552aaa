#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Date and time as ticks: 100-nanosecond units since 00:00 on 1 January of year 1 (proleptic
// Gregorian calendar), the form the game stores and compares.
constexpr int64_t kTicksPerSecond = 10'000'000;

struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

int64_t TicksFromCivil(const CivilTime& time);
CivilTime CivilFromTicks(int64_t ticks);
// Ticks of the Unix epoch (1970-01-01 00:00).
int64_t UnixEpochTicks();

// "YYYY-MM-DDTHH:MM:SS"; nothing for anything else or an impossible date.
std::optional<CivilTime> ParseIsoDateTime(std::string_view text);
// "+HH:MM" or "-HH:MM" as seconds east of UTC.
std::optional<int> ParseUtcOffset(std::string_view text);
std::string FormatIsoDateTime(const CivilTime& time);

}  // namespace engine
