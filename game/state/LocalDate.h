#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// The moment of a save as the save file keeps it: the decimal text of a signed 64-bit date
// value whose low 62 bits are the UTC ticks and whose top two bits are binary 10, the mark of
// a local-time value (so the text starts with "-").
class LocalDate {
 public:
  static std::string Text(int64_t utcTicks);
  // The UTC ticks of a saved text; nothing unless it is a plain decimal number.
  static std::optional<int64_t> UtcTicks(const std::string& text);
};

}  // namespace game
