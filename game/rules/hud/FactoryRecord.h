#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/state/savefile/GameData.h"

namespace game {

// The texts of the factory's record (the statistics window), each from the saved value of the
// same name and nothing else: time played and time away collected, the shoes made by the
// robots and by hand, sold, the orders sent, the best combo, the goals reached, and for every
// room the cash earned there (in its own money) and the date it was first reached.
class FactoryRecord {
 public:
  struct Line {
    // The label's name in the window: the saved value's, a room's with its id after it
    // ("cashEarned3", "roomReachedAt3").
    std::string name;
    std::string text;
  };
  // The local reading of a true moment (UTC ticks), by the device's zone rules now.
  using LocalOf = std::function<int64_t(int64_t utcTicks)>;

  static std::vector<Line> Lines(const GameData& data, const LocalOf& localOf);

  // A whole count with the device's group marks: "12,345".
  static std::string Count(int64_t count);
  // A day as players read it: "2 Jan 2027".
  static std::string Date(int64_t localTicks);
  // Where a room stands: the date it was first reached, "Reached" for one reached before the
  // record kept dates (any room up to the current one), "Not yet" for the rest.
  static std::string Reached(const GameData& data, int room, const LocalOf& localOf);
};

}  // namespace game
