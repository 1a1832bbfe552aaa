/*
 * Passes the offline earnings held by ProcessState to the settlement, run inside the state's rule
 * runner, and to the check that decides on the welcome-back window.
 */
#include "game/controllers/station/TimeAway.h"

#include "game/controllers/common/ProcessState.h"
#include "game/controllers/common/SaveManager.h"

namespace game {

OfflineSettlement::Settled TimeAway::Settle(SaveManager& state, OfflineSettlement::Away when) {
  return state.Rules().Run([when](GameState& s) {
    return OfflineSettlement::Settle(s, ProcessState::Current().offlineEarnings, when);
  });
}

bool TimeAway::WelcomeDue(const SaveManager& state) {
  return OfflineSettlement::WelcomeDue(state, ProcessState::Current().offlineEarnings);
}

}  // namespace game
