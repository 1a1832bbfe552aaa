#include "game/progression/BonusBox.h"

namespace game {

namespace {

// Rooms 0 to 3 triple the batch at a few idle levels and multiply it by six at one; from room
// 4 on each room has a fixed factor.
struct FactorRow {
  int tripleFrom;
  int tripleTo;
  int sixfold;
};
constexpr FactorRow kFirstRooms[] = {{3, 4, 5}, {7, 7, 8}, {10, 11, 12}, {14, 14, 15}};
constexpr int kFirstFixedRoom = 4;
constexpr int kFixedFactorOfRoom4 = 5;

}  // namespace

bool BonusBox::CanShowUp(const GameState& state) {
  return !(state.roomId == 0 && state.shoeSpotLevels[1] <= 0);
}

bool BonusBox::ShowsUp(const GameState& state, int decisionDraw) {
  return decisionDraw < showUpBelow && CanShowUp(state);
}

int BonusBox::BatchFactor(int room, int idleLvl) {
  if (room >= kFirstFixedRoom) return kFixedFactorOfRoom4 + (room - kFirstFixedRoom);
  if (room < 0) return 1;
  const FactorRow& row = kFirstRooms[room];
  if (idleLvl >= row.tripleFrom && idleLvl <= row.tripleTo) return 3;
  if (idleLvl == row.sixfold) return 6;
  return 1;
}

BonusBox::Offer BonusBox::MakeOffer(const GameState& state, int nextShoeIdToUnlock, int baseDraw) {
  Offer offer;
  offer.shoeId = nextShoeIdToUnlock - 1;
  offer.amount = baseDraw + BatchFactor(state.roomId, state.idleLvl) * state.idleLvl * 10;
  return offer;
}

}  // namespace game
