/*
 * Decides what one release does to the game. Apply tests the marker against the target, and on a
 * hit adds stock, lengthens the run and works out the gain; a miss ends the run. Both paths then
 * meet at the experience step, which may raise the level. The object keeps only its inputs, so the
 * caller must pass the returned combo into the next one.
 */
#include "game/rules/workshop/HandmadeHit.h"

#include "engine/platform/Random.h"
#include "game/rules/balance/Count.h"
#include "game/rules/balance/StatManager.h"
#include "game/state/GameState.h"
#include "game/state/savefile/Limits.h"

namespace game {

namespace {

// A run of nine hits is the longest: the ninth earns praise and the count starts over.
constexpr int kLongestRun = 9;
constexpr int kGainPerHitInRow = 5;
constexpr int kPerfectBonus = 50;

// The combo is tested before the draw, so random numbers are used up only at three and five in a
// row.
HandmadeHit::ComboLine Remark(int combo, engine::Random& random) {
  if (combo == 3 && random.Range(0, 100) <= 9) return HandmadeHit::ComboLine::kNiceReflexes;
  if (combo == 5 && random.Range(0, 100) <= 19) return HandmadeHit::ComboLine::kFiveInARow;
  if (combo == kLongestRun) return HandmadeHit::ComboLine::kSoPrecise;
  return HandmadeHit::ComboLine::kNone;
}

}  // namespace

HandmadeHit::HandmadeHit(float marker, float target, int combo)
    : marker_(marker), target_(target), combo_(combo) {}

// Both ends are open: with the target at 0, a marker at 17.9 hits and one at 18 misses.
bool HandmadeHit::IsHit(float marker, float target) {
  return marker < target + kHitReach && marker > target - kHitReach;
}

bool HandmadeHit::IsPerfect(float marker, float target) {
  return marker < target + kPerfectReach && marker > target - kPerfectReach;
}

// The top level returns early because the division needs the entry of a next level. With 30 of 120
// points the bar is 0.25.
float HandmadeHit::ExperienceBar(const GameState& state) {
  if (state.handmadeLevel >= Limits::handmadeMaxLevel) return 1;
  return static_cast<float>(state.handmadeExp) /
         static_cast<float>(StatManager::handmadeExpPerLvl[state.handmadeLevel + 1]);
}

std::string HandmadeHit::GainText(const Result& result) {
  return result.maxed ? "max" : "+" + std::to_string(result.expGain);
}

HandmadeHit::Result HandmadeHit::Apply(GameState& state, engine::Random& random) const {
  Result result;
  result.hit = IsHit(marker_, target_);
  if (result.hit) {
    int& stock = state.handmadeShoeAmounts[state.handmadeActiveId];
    // Must be read before the stock is added to, as `stock` refers to the saved count itself.
    result.newItem = stock == 0;
    result.shoesMade = StatManager::handmadeMultiplierPerLvl[state.handmadeLevel];
    stock = Count::Add(stock, result.shoesMade);
    result.combo = combo_ + 1;
    // The third hit in a row earns 15, or 65 when it is perfect.
    result.expGain = kGainPerHitInRow * result.combo;
    result.perfect = IsPerfect(marker_, target_);
    if (result.perfect) result.expGain += kPerfectBonus;
    result.comboLine = Remark(result.combo, random);
    // Reset only after the gain and the remark have used the nine, so the ninth hit still earns
    // 45.
    if (result.combo == kLongestRun) result.combo = 0;
    if (state.newPlayer) {
      state.newPlayer = false;
      result.firstShoe = true;
    }
  } else {
    result.combo = 0;
    result.expGain = marker_ >= kTryingFrom ? 1 : 0;
  }
  // Comes after the hit is handled, so the top level still makes shoes and moves the combo; only
  // experience stops.
  if (state.handmadeLevel >= Limits::handmadeMaxLevel) {
    result.maxed = true;
    result.expGain = 0;
    return result;
  }
  state.handmadeExp = Count::Add(state.handmadeExp, result.expGain);
  if (state.handmadeExp >= StatManager::handmadeExpPerLvl[state.handmadeLevel + 1]) {
    ++state.handmadeLevel;
    // Points beyond the threshold are dropped: at 90 of 100, a gain of 15 gives the next level
    // with 0, not 5. One release therefore raises at most one level.
    state.handmadeExp = 0;
    result.levelUp = true;
  }
  return result;
}

}  // namespace game
