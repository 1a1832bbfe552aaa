#pragma once

#include <string>

namespace game {

// The idle production panel's numbers: how many shoes each robot makes at most while the
// player is away, the panel's text, and the free hourglass uses some idle levels bring.
class IdleProduction {
 public:
  // Shoes per level of idle production (StatManager::IdleShoeAmount).
  static constexpr int kShoesPerLevel = 20;
  // The highest idle level that gives free hourglass uses.
  static constexpr int kLastMilestone = 31;

  // The idle production cap of one robot before skins (`IdleShoeAmount`), held to the int range.
  static int Cap(int idleLvl);
  // The cap plus the robot skins' bonus: what the panel shows.
  static int Amount(int idleLvl, int robotSkinBonusTotal);

  // The panel's text as the player reads it: the bare amount while collapsed, with its title
  // while expanded.
  static std::string Text(int amount, bool hidden);

  // Free hourglass uses for reaching this idle level (0 for most levels).
  static int FreeHourglassUses(int level);

  // What the assistant says after a level-up to a low level (the x is part of the line).
  static constexpr const char* kOfflineLine =
      "Now each robot will produce x shoes while you are offline.";
  // The levels that get that line.
  static constexpr int kLastLineLevel = 4;
};

}  // namespace game
