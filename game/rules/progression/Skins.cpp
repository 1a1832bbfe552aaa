/*
 * Turns a stored skin selection and a spot's level into a sprite name, and keeps two running bonus
 * totals in the game state. Adding a skin looks its bonus up in a StatManager table and holds the
 * total at the sum of that same table, so a skin added twice cannot push it past the cap.
 */
#include "game/rules/progression/Skins.h"

#include <cstdint>
#include <numeric>

#include "game/rules/balance/StatManager.h"
#include "game/state/savefile/Limits.h"

namespace game {

namespace {

template <class Table>
int Sum(const Table& table) {
  return std::accumulate(table.begin(), table.end(), 0);
}

// The sum is taken in 64 bits so that it cannot wrap before the cap is applied. A total already
// above the cap comes down to it even when the bonus is 0.
int AddHeld(int& total, int bonus, int cap) {
  int64_t sum = int64_t{total} + bonus;
  total = sum > cap ? cap : static_cast<int>(sum);
  return total;
}

// The suffix of the grand look of each spot skin.
const char* const kSpotSuffixes[Limits::skins] = {"", "violet", "stylized", "gold"};

}  // namespace

bool Skins::Known(int skin) {
  return skin >= 0 && skin < Limits::skins;
}

int Skins::Worn(int selected) {
  return Known(selected) ? selected : 0;
}

int Skins::SpotBonusCap() {
  return Sum(StatManager::shoeSpotSkinExtraBonus);
}

int Skins::RobotBonusCap() {
  return Sum(StatManager::robotSkinExtraBonus);
}

int Skins::AddSpotSkin(GameState& state, int skin) {
  int bonus = Known(skin) ? StatManager::shoeSpotSkinExtraBonus[skin] : 0;
  return AddHeld(state.spotSkinBonusTotal, bonus, SpotBonusCap());
}

int Skins::AddRobotSkin(GameState& state, int skin) {
  int bonus = Known(skin) ? StatManager::robotSkinExtraBonus[skin] : 0;
  return AddHeld(state.robotSkinBonusTotal, bonus, RobotBonusCap());
}

std::string Skins::SpotLook(int lvl, int selected) {
  std::string name = "ShoeSpots/shoeSpot";
  // Integer division picks the sprite: level 27 gives shoeSpot2, and a negative level is held to
  // 0.
  if (lvl < dressedLevel) return name + std::to_string(lvl < 0 ? 0 : lvl / 10);
  return name + std::to_string(dressedLevel / 10) + kSpotSuffixes[Worn(selected)];
}

bool Skins::SpotDressed(const GameState& state, int spotId) {
  return state.shoeSpotLevels[spotId] >= dressedLevel;
}

bool Skins::ShowsLockedSpotsHint(const GameState& state) {
  if (state.roomId != 0) return false;
  for (int s = 0; s < Limits::spots; ++s) {
    if (SpotDressed(state, s)) return false;
  }
  return true;
}

}  // namespace game
