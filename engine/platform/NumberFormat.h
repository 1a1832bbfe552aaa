#pragma once

#include <string>
#include <string_view>

namespace engine {

// The device's number format: how digits are grouped and which mark separates decimals.
struct NumberFormat {
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";

  // The formats of the locales the game knows (en, de, fr, ...); unknown ones read as en.
  static NumberFormat ForLocale(std::string_view locale);

  // The format the running device uses; comma and period until a host sets another.
  static const NumberFormat& Current();
  static void SetCurrent(NumberFormat format);
};

}  // namespace engine
