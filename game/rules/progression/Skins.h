#pragma once

#include <string>

#include "game/state/GameState.h"

namespace game {

// The rules of the spot and robot skins: which skin a selection dresses in, the look a spot
// wears for its level, and the two permanent bonuses. Every skin of a family adds its bonus,
// whichever one is selected; selecting changes looks only.
class Skins {
 public:
  // From this level on a spot wears the selected spot skin and the spot skins' bonus counts.
  static constexpr int dressedLevel = 40;

  // A selection that names a skin: 0 Default, 1 Violet, 2 Stylized, 3 Gold.
  static bool Known(int skin);
  // The skin a stored selection dresses in: a selection that names no skin (a damaged save)
  // dresses like the Default skin.
  static int Worn(int selected);

  // What a family's total can reach: the sum of its table (1100 for spots, 350 for robots).
  static int SpotBonusCap();
  static int RobotBonusCap();
  // Adds the bonus of skin `skin` (1 to 3) to its family's total, held at the cap, and returns
  // the new total. The totals live for the process, so a second start of the main scene adds
  // again and the cap brings them back.
  static int AddSpotSkin(GameState& state, int skin);
  static int AddRobotSkin(GameState& state, int skin);

  // The sprite a bought spot of level `lvl` wears under spot skin `selected`: shoeSpot0 to
  // shoeSpot3 for each ten levels below 40, then shoeSpot4 with the skin's suffix.
  static std::string SpotLook(int lvl, int selected);
  // Spot `spotId` wears the skin now.
  static bool SpotDressed(const GameState& state, int spotId);
  // The skin window's hint that spot skins show only from level 40: in the first room, while
  // no spot has reached it.
  static bool ShowsLockedSpotsHint(const GameState& state);
};

}  // namespace game
