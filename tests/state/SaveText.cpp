/*
 * Writes a record as text by handing a small writer to the member visitor, which calls it with a
 * name and a value. The value's type picks the overload, and each call appends one line to the
 * same string, so the lines follow the visiting order.
 */
#include "tests/state/SaveText.h"

#include <cstdio>
#include <cstring>

#include "game/state/savefile/GameDataMembers.h"

namespace game {

namespace {

struct TextWriter {
  std::string& out;

  void Line(std::string_view name, const std::string& value) {
    out.append(name).append("=").append(value).append("\n");
  }
  void operator()(std::string_view name, const std::string& text) { Line(name, text); }
  // Printing the bits makes the comparison exact: 1.0 gives 3f800000, and 0.0 and -0.0 differ
  // although they compare equal.
  void operator()(std::string_view name, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", bits);
    Line(name, hex);
  }
  void operator()(std::string_view name, bool value) { Line(name, value ? "1" : "0"); }
  void operator()(std::string_view name, int value) { Line(name, std::to_string(value)); }
  void operator()(std::string_view name, int64_t value) { Line(name, std::to_string(value)); }
  template <class Array>
  void operator()(std::string_view name, const Array& values) {
    std::string joined;
    Join(values, joined);
    Line(name, joined);
  }

  // Nested arrays recurse into the same string, so the space depends on what is already there:
  // {{1, 2}, {3, 4}} gives "1 2 3 4".
  template <class Array>
  static void Join(const Array& values, std::string& joined) {
    for (const auto& value : values) {
      if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) {
        joined += joined.empty() ? "" : " ";
        joined += value ? "1" : "0";
      } else if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
        joined += joined.empty() ? "" : " ";
        joined += std::to_string(value);
      } else {
        Join(value, joined);
      }
    }
  }
};

}  // namespace

std::string SaveText(const GameData& data) {
  std::string out;
  VisitGameDataMembers(data, TextWriter{out});
  return out;
}

}  // namespace game
