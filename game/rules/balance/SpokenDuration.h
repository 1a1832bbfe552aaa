#pragma once

#include <cstdint>
#include <string>

namespace game {

// A duration as a player says it, to the minute: "45 s", "12 min", "1 h 13 min", "2 d 4 h",
// "over a year". The clock form of the welcome-back window is Utils::TimePrefix.
class SpokenDuration {
 public:
  // Whole seconds; below 0 reads as 0.
  static std::string Text(int64_t seconds);
};

}  // namespace game
