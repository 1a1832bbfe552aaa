#include "game/rules/balance/Utils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/platform/NumberFormat.h"
#include "game/rules/balance/StatManager.h"

namespace game {

namespace {

constexpr int kSignificantDigits = 7;

// Adds one unit in the last place of a string of decimal digits; returns false on overflow
// (all nines), leaving all zeros behind.
bool IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return true;
    }
    *it = '0';
  }
  return false;
}

// The first eight significant digits of `magnitude` as they truly are (cut, not rounded: the
// rounding below looks at the eighth), and its power of ten.
void TrueLeadingDigits(double magnitude, std::string& digits, int& exponent) {
  constexpr int kDigits = kSignificantDigits + 1;
  if (magnitude == std::floor(magnitude) && magnitude < 1e19) {
    // A whole amount (most money is) has the digits of the integer.
    digits = std::to_string(static_cast<uint64_t>(magnitude));
    exponent = static_cast<int>(digits.size()) - 1;
    if (digits.size() < kDigits) digits.resize(kDigits, '0');
    return;
  }
  if (magnitude > 1 && magnitude < 1e15) {
    // From one up, the whole part's digits and then the fraction's, ten times at a time, are
    // exact in integers: magnitude = bits / 2^shift.
    int power = 0;
    const double mantissa = std::frexp(magnitude, &power);
    const int shift = 53 - power;
    const uint64_t bits = static_cast<uint64_t>(std::ldexp(mantissa, 53));
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    digits = std::to_string(bits >> shift);
    exponent = static_cast<int>(digits.size()) - 1;
    for (uint64_t rest = bits & mask; digits.size() < kDigits; rest &= mask) {
      rest *= 10;
      digits += static_cast<char>('0' + (rest >> shift));
    }
    return;
  }
  // Printing rounds at the last place printed; the eight digits are the true ones unless that
  // rounding carried into them, which leaves nothing but zeros after them.
  char text[96];
  std::snprintf(text, sizeof text, "%.20e", magnitude);
  if (std::strspn(text + 1 + kDigits, "0") < 20 - (kDigits - 1)) {
    digits.assign(1, text[0]);
    digits.append(text + 2, kDigits - 1);
    exponent = std::atoi(std::strchr(text, 'e') + 1);
    return;
  }
  // 60 places hold every float of the game's range exactly.
  std::snprintf(text, sizeof text, "%.60e", magnitude);
  digits.assign(1, text[0]);
  digits.append(text + 2, 60);
  exponent = std::atoi(std::strchr(text, 'e') + 1);
}

// The integer and fraction digits of |value| rounded to 7 significant digits, halves away
// from zero, with the decimal point placed.
void SignificantDigits(float value, std::string& whole, std::string& fraction) {
  std::string digits;
  int exponent = 0;
  TrueLeadingDigits(std::fabs(static_cast<double>(value)), digits, exponent);

  std::string kept = digits.substr(0, kSignificantDigits);
  if (digits[kSignificantDigits] >= '5' && !IncrementDigits(kept)) {
    kept = "1" + std::string(kSignificantDigits - 1, '0');
    ++exponent;
  }
  const int wholeCount = exponent + 1;
  if (wholeCount <= 0) {
    whole = "0";
    fraction = std::string(-wholeCount, '0') + kept;
  } else if (wholeCount >= kSignificantDigits) {
    whole = kept + std::string(wholeCount - kSignificantDigits, '0');
    fraction.clear();
  } else {
    whole = kept.substr(0, wholeCount);
    fraction = kept.substr(wholeCount);
  }
}

// Rounds whole.fraction to `decimals` places, halves away from zero.
void RoundToPlaces(std::string& whole, std::string& fraction, int decimals) {
  if (static_cast<int>(fraction.size()) <= decimals) {
    fraction.resize(decimals, '0');
    return;
  }
  const bool roundUp = fraction[decimals] >= '5';
  fraction.resize(decimals);
  if (!roundUp) return;
  std::string all = whole + fraction;
  if (!IncrementDigits(all)) all = "1" + all;
  whole = all.substr(0, all.size() - decimals);
  fraction = all.substr(all.size() - decimals);
}

std::string Grouped(const std::string& whole, const std::string& group) {
  std::string out;
  const int count = static_cast<int>(whole.size());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) out += group;
    out += whole[i];
  }
  return out;
}

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// The last money text made for a slot of amounts, with everything it was made from.
struct MoneyText {
  uint32_t bits = 0;
  bool ugli = false;
  bool used = false;
  std::string group;
  std::string decimalMark;
  std::string text;

  bool Holds(float num, bool inUgli, const engine::NumberFormat& format) const {
    uint32_t numBits = 0;
    std::memcpy(&numBits, &num, sizeof numBits);
    return used && bits == numBits && ugli == inUgli && group == format.groupSeparator &&
           decimalMark == format.decimalSeparator;
  }
  void Remember(float num, bool inUgli, const engine::NumberFormat& format) {
    std::memcpy(&bits, &num, sizeof bits);
    ugli = inUgli;
    group = format.groupSeparator;
    decimalMark = format.decimalSeparator;
    used = true;
  }
};

// A few dozen slots, chosen by the amount's bits: a room's prices and incomes each keep theirs.
MoneyText& KeptMoneyText(float num, bool ugli) {
  static std::array<MoneyText, 64> kept;
  uint32_t bits = 0;
  std::memcpy(&bits, &num, sizeof bits);
  uint32_t slot = (bits ^ (bits >> 11) ^ (bits >> 23) ^ (ugli ? 0x2au : 0u)) * 2654435761u;
  return kept[slot >> 26];
}

}  // namespace

const std::array<int, Utils::suffixCount> Utils::suffixPow = {6, 9, 12, 15, 18, 21, 24, 27, 30, 33};

const std::array<const char*, Utils::suffixCount> Utils::suffixArray = {
    "mil", "bil", "tril", "quad", "quint", "sextil", "septil", "octil", "nonil", "decil"};

const std::array<const char*, Utils::suffixCount> Utils::suffixArrayUgli = {
    "bigli",  "bagli",   "tribli",  "terabli", "petabli",
    "exabli", "eptabli", "oktabli", "eniabli", "dekabli"};

std::string Utils::FormatFixed(float value, int decimals, const std::string& group,
                               const std::string& decimalMark) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::string whole;
  std::string fraction;
  SignificantDigits(value, whole, fraction);
  RoundToPlaces(whole, fraction, decimals);
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  // A negative amount that rounds to nothing prints as a plain 0.
  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  std::string text = (std::signbit(value) && !zero ? "-" : "") + Grouped(whole, group);
  if (decimals > 0) text += decimalMark + fraction;
  return text;
}

namespace {

std::string MoneyTextOf(float num, bool ugli, const engine::NumberFormat& format) {
  // The single-precision logarithm decides, so 999999 stays whole and 1e6 is "1.00 mil".
  const float magnitude = static_cast<float>(std::log10(static_cast<double>(num)));
  for (int i = 0; i < Utils::suffixCount; ++i) {
    const bool above = magnitude >= static_cast<float>(Utils::suffixPow[i]);
    const bool below =
        i == Utils::suffixCount - 1 || magnitude < static_cast<float>(Utils::suffixPow[i + 1]);
    if (above && below) {
      const float power = static_cast<float>(std::pow(10.0, Utils::suffixPow[i]));
      const char* suffix = ugli ? Utils::suffixArrayUgli[i] : Utils::suffixArray[i];
      return Utils::FormatFixed(num / power, 2, "", format.decimalSeparator) + " " + suffix;
    }
  }
  std::string text = Utils::FormatFixed(num, 0, format.groupSeparator, format.decimalSeparator);
  if (ugli) text += " ugli";
  return text;
}

}  // namespace

std::string Utils::SufixMoney(float num, int room) {
  const engine::NumberFormat& format = engine::NumberFormat::Current();
  const bool ugli = StatManager::IsUpperRoom(room);
  // A sale sets the same amounts again and again (its price, the income per minute): a text
  // made once for these inputs is made the same way again, so it is kept.
  MoneyText& kept = KeptMoneyText(num, ugli);
  if (kept.Holds(num, ugli, format)) return kept.text;
  kept.text = MoneyTextOf(num, ugli, format);
  kept.Remember(num, ugli, format);
  return kept.text;
}

std::string Utils::OneDecimal(float value) {
  const engine::NumberFormat& format = engine::NumberFormat::Current();
  return FormatFixed(value, 1, format.groupSeparator, format.decimalSeparator);
}

std::string Utils::TimePrefix(int seconds) {
  std::string hours;
  int minutes = 0;
  int rest = seconds;
  if (seconds >= 60) {
    minutes = seconds / 60;
    rest = seconds % 60;
    if (seconds >= 3600) {
      hours = (seconds < 36000 ? "0" : "") + std::to_string(seconds / 3600) + ":";
      minutes %= 60;
    }
  }
  return hours + TwoDigits(minutes) + ":" + TwoDigits(rest);
}

}  // namespace game
