/*
 * Turns the caller's random draws into a decision and an offer, so the same state and draws give
 * the same box.
 */
#include "game/rules/progression/BonusBox.h"

#include "game/rules/balance/StatManager.h"
#include "game/state/savefile/Limits.h"

namespace game {

bool BonusBox::CanShowUp(const GameState& state) {
  return !(state.roomId == 0 && state.shoeSpotLevels[1] <= 0);
}

bool BonusBox::ShowsUp(const GameState& state, int decisionDraw) {
  // A draw of 49 passes and 50 does not.
  return decisionDraw < showUpBelow && CanShowUp(state);
}

int BonusBox::BatchFactor(int room, int idleLvl) {
  if (room < 0 || room >= Limits::rooms) return 1;
  // The room's row gives the factor at a few idle levels and at every other one.
  const RoomRow& row = StatManager::Row(room);
  for (const RoomRow::IdleLevelFactor& level : row.bonusBoxBatchByIdleLevel) {
    // An entry with a factor of 0 is passed over even if its level matches.
    if (level.factor > 0 && level.idleLevel == idleLvl) return level.factor;
  }
  return row.bonusBoxBatchOtherwise;
}

BonusBox::Offer BonusBox::MakeOffer(const GameState& state, int nextShoeIdToUnlock, int baseDraw) {
  Offer offer;
  offer.shoeId = nextShoeIdToUnlock - 1;
  // At idle level 3 with factor 2, a draw of 35 gives 35 + 2 * 3 * 10 = 95 shoes.
  offer.amount = baseDraw + BatchFactor(state.roomId, state.idleLvl) * state.idleLvl * 10;
  return offer;
}

}  // namespace game
