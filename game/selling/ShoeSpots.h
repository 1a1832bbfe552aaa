#pragma once

namespace game {

// The selling spots of the current room.
class ShoeSpots {
 public:
  // The sale-price bonus every sale of a spot at level `lvl` uses: the level's own percentage,
  // plus the spot skins' total once the spot reaches level 40.
  static int ShoeSpotBonusPercentagePerLvl(int lvl);
};

}  // namespace game
