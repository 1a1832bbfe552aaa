#pragma once

#include "game/rules/selling/OfflineSettlement.h"

namespace game {

class SaveManager;

// The time away of the line, settled at once through the rules' door (OfflineSettlement, the
// one settlement): at start before the robots and the spots start, and on every return to the
// foreground, with the earnings kept for the welcome-back window (ProcessState).
class TimeAway {
 public:
  static OfflineSettlement::Settled Settle(SaveManager& state, OfflineSettlement::Away when);
  // Whether the welcome-back window opens after the settlement just made.
  static bool WelcomeDue(const SaveManager& state);
};

}  // namespace game
