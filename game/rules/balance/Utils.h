#pragma once

#include <array>
#include <string>

namespace game {

// The texts of money and durations. Every amount the player sees goes through SufixMoney and
// every duration through TimePrefix, in the device's number format.
class Utils {
 public:
  static constexpr int suffixCount = 10;

  // The power of ten each suffix stands for.
  static const std::array<int, suffixCount> suffixPow;
  // Suffix names of the rooms of the first round.
  static const std::array<const char*, suffixCount> suffixArray;
  // Suffix names of the rooms of the second round, the made-up currency.
  static const std::array<const char*, suffixCount> suffixArrayUgli;

  // Below a million: the whole amount with group marks ("12,345", "12,345 ugli" in the rooms of
  // the second round). From a million: two decimals and the name of the power of a thousand
  // ("123.46 mil"), in the notation of the room.
  static std::string SufixMoney(float num, int room);
  // A clock reading: "mm:ss", or "hh:mm:ss" from an hour on; hours never wrap into days.
  static std::string TimePrefix(int seconds);
  // A value with exactly one decimal in the device's number format ("8.9"; "8,9" in de).
  static std::string OneDecimal(float value);

  // `value` in fixed-point with `decimals` places as floats print: rounded to 7 significant
  // digits first, then to the places, halves away from zero. `group` goes between thousands.
  static std::string FormatFixed(float value, int decimals, const std::string& group,
                                 const std::string& decimalMark);
};

}  // namespace game
