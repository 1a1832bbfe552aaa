#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The text form of `lastDate`: the decimal form of a signed 64-bit date value whose low 62 bits
// are a tick count (100-nanosecond units since 00:00 on 1 January of year 1) and whose top two
// bits say what kind of reading it is. The game writes the local kind (binary 10), whose ticks
// are the UTC moment; the other kinds hold the reading's own ticks.
class LastDate {
 public:
  // The largest tick count a date can have: the last tick of 31 December 9999.
  static constexpr int64_t kMaxTicks = 3155378975999999999;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;

  // The text saved for the moment whose UTC reading is `utcTicks` (0 to kMaxTicks).
  static std::string Format(int64_t utcTicks);

  // The date value of a saved text, or nothing when the text is not an optional minus sign
  // followed by digits, does not fit 64 bits, or holds more ticks than a date can.
  static std::optional<int64_t> Parse(std::string_view text);

  // The tick count held by a date value.
  static int64_t Ticks(int64_t value);
  // Whether the value is of the local kind, whose ticks are a UTC moment.
  static bool IsLocalKind(int64_t value);
  // The saved moment as a local clock reading: a local-kind value's UTC ticks plus the zone's
  // offset at that moment (`utcOffsetTicks`, from the device's current zone rules); the ticks
  // of any other kind as they are.
  static int64_t LocalTicks(int64_t value, int64_t utcOffsetTicks);

  // The saved moment as a UTC tick count: the ticks of the local and UTC kinds as they are; the
  // ticks of an unspecified reading, a local clock reading, less the zone's offset then
  // (`utcOffsetTicks`).
  static int64_t UtcTicks(int64_t value, int64_t utcOffsetTicks);

  // Whole seconds from `fromTicks` to `toTicks`, truncated toward zero and kept within the
  // range of an int (a clock set back gives a negative count).
  static int WholeSecondsBetween(int64_t fromTicks, int64_t toTicks);
};

}  // namespace game
