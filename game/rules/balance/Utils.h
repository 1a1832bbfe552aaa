#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// How amounts from a million up are written: with the names of the powers of a thousand
// ("1.23 mil", "4.50 dekabli"), or in scientific notation ("1.23e45"). A player's choice, kept in
// the preferences under `kPref` (0 unit names, 1 scientific), never in the save.
enum class MoneyNotation { kUnitNames = 0, kScientific = 1 };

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
  // In scientific notation from a million: two decimals, "e" and the power of ten ("1.23e45"),
  // and " ugli" after every amount of the second round's rooms. Uses the chosen notation.
  static std::string SufixMoney(float num, int room);
  static std::string SufixMoney(float num, int room, MoneyNotation notation);

  // The preference that keeps the player's notation, and the notation SufixMoney uses.
  static constexpr const char* kNotationPref = "numberFormat";
  static MoneyNotation Notation();
  static void SetNotation(MoneyNotation notation);
  // The notation a stored preference value stands for (anything unknown: unit names).
  static MoneyNotation NotationOfPref(int stored);
  // What the second round's unit names stand for, for the settings: "bigli = 1e6, ...".
  static std::string UgliNamesText();
  // A clock reading: "mm:ss", or "hh:mm:ss" from an hour on; hours never wrap into days.
  static std::string TimePrefix(int seconds);
  // A count with the device's group marks ("4,020").
  static std::string WholeNumber(int64_t count);
  // A value with exactly one decimal in the device's number format ("8.9"; "8,9" in de).
  static std::string OneDecimal(float value);

  // `value` in fixed-point with `decimals` places as floats print: rounded to 7 significant
  // digits first, then to the places, halves away from zero. `group` goes between thousands.
  static std::string FormatFixed(float value, int decimals, const std::string& group,
                                 const std::string& decimalMark);
};

}  // namespace game
