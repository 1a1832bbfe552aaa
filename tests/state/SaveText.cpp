/*
 * Renders a saved record as comparable text: Record::Visit walks the members, and the ValueText
 * overload matching each member's type writes its value.
 */
#include "tests/state/SaveText.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace game {

namespace {

std::string ValueText(const std::string& text) {
  return text;
}
std::string ValueText(float value) {
  // Comparing bits keeps 0 and -0 apart and loses no digits to rounding; 1.0f gives 3f800000.
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08" PRIx32, bits);
  return hex;
}
std::string ValueText(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, bits);
  return hex;
}
std::string ValueText(bool value) {
  return value ? "1" : "0";
}
std::string ValueText(int value) {
  return std::to_string(value);
}
std::string ValueText(int64_t value) {
  return std::to_string(value);
}
template <class Element, size_t N>
std::string ValueText(const std::array<Element, N>& values) {
  std::string joined;
  // An element that is itself an array comes back through this template, so nested rows flatten
  // into one line.
  for (const Element& value : values) {
    if (!joined.empty()) joined += " ";
    joined += ValueText(value);
  }
  return joined;
}

template <class Record>
std::string Text(const Record& data) {
  std::string out;
  Record::Visit(data, [&](const GameDataMember& member, const auto& field) {
    out.append(member.name).append("=").append(ValueText(field)).append("\n");
  });
  return out;
}

}  // namespace

std::string SaveText(const GameData& data) {
  return Text(data);
}

// Without this overload a grown record would bind to the GameData one, and its added member would
// drop out unnoticed.
std::string SaveText(const GrownGameData& data) {
  return Text(data);
}

}  // namespace game
