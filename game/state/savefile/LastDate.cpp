/*
 * Packs a date into one 64-bit number, two kind bits above 62 bits of ticks, and stores it as
 * decimal text. Parse gives back the packed value, not ticks; the caller then passes it to the
 * conversions together with a zone offset, which is applied or ignored according to the kind.
 * Everything here works on its arguments alone.
 */
#include "game/state/savefile/LastDate.h"

#include <charconv>
#include <limits>

namespace game {

namespace {

constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kKindShift = 62;
constexpr uint64_t kLocalKind = 2;

bool IsDecimal(std::string_view text) {
  size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (text.size() == start) {
    return false;
  }
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string LastDate::Format(int64_t utcTicks) {
  // Kind 2 sets the sign bit, so a saved date reads as a negative number: 0 ticks gives
  // -9223372036854775808.
  uint64_t bits = (kLocalKind << kKindShift) | (static_cast<uint64_t>(utcTicks) & kTicksMask);
  return std::to_string(static_cast<int64_t>(bits));
}

std::optional<int64_t> LastDate::Parse(std::string_view text) {
  if (!IsDecimal(text)) {
    return std::nullopt;
  }
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  // 62 bits can hold up to 4611686018427387903, well past kMaxTicks, so a number that fits may
  // still be no date.
  if (Ticks(value) > kMaxTicks) {
    return std::nullopt;
  }
  return value;
}

int64_t LastDate::Ticks(int64_t value) {
  return static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask);
}

bool LastDate::IsLocalKind(int64_t value) {
  // Kind 3 counts as local too, hence the comparison rather than a test for 2.
  return (static_cast<uint64_t>(value) >> kKindShift) >= kLocalKind;
}

int64_t LastDate::LocalTicks(int64_t value, int64_t utcOffsetTicks) {
  return IsLocalKind(value) ? Ticks(value) + utcOffsetTicks : Ticks(value);
}

int64_t LastDate::UtcTicks(int64_t value, int64_t utcOffsetTicks) {
  bool unspecified = (static_cast<uint64_t>(value) >> kKindShift) == 0;
  return unspecified ? Ticks(value) - utcOffsetTicks : Ticks(value);
}

int LastDate::WholeSecondsBetween(int64_t fromTicks, int64_t toTicks) {
  // Whole seconds and leftover ticks apart, so no tick count can overflow the difference.
  int64_t seconds = toTicks / kTicksPerSecond - fromTicks / kTicksPerSecond;
  // From 19999999 to 20000000 the seconds differ by 2 - 1 = 1 and the rest is -9999999, so the
  // correction below gives 0: one tick is no whole second.
  int64_t rest = toTicks % kTicksPerSecond - fromTicks % kTicksPerSecond;
  // Reached only when the two tick counts have opposite signs; otherwise the rest stays under one
  // second.
  if (rest >= kTicksPerSecond) {
    seconds += 1;
    rest -= kTicksPerSecond;
  } else if (rest <= -kTicksPerSecond) {
    seconds -= 1;
    rest += kTicksPerSecond;
  }
  // Truncate toward zero: a leftover of the other sign takes back one second.
  if (seconds > 0 && rest < 0) {
    seconds -= 1;
  } else if (seconds < 0 && rest > 0) {
    seconds += 1;
  }
  if (seconds > std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  if (seconds < std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(seconds);
}

}  // namespace game
