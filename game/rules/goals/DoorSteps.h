#pragma once

#include <string>

#include "game/state/GameState.h"

namespace game {

// The savings for the door: each step of the room's track (DoorTrack) the cash in hand gets to
// is reached once (bannered, and shown first in the goals window) and claimed there for a small
// reward. The track starts again in the next room (RoomMove).
class DoorSteps {
 public:
  // The minutes of the line's income one step's reward is worth, and the most of a step's cash
  // it may be: never enough to skip a step.
  static constexpr int kRewardMinutes = 2;
  static constexpr float kRewardShareOfStep = 0.1f;

  // The step the cash in hand gets to now (0 before the first).
  static int Held(const GameState& state);
  // The reward of one step claimed now.
  static float StepReward(const GameState& state);
  // The words of the track: "Savings for the door: 4 of 10".
  static std::string Text(const GameState& state);
  // The bar's count: the cash towards the next step, "30.00K/40.00K" (every step reached: the
  // door's price, twice).
  static std::string ProgressText(const GameState& state);
  static float Fill(const GameState& state);
  // What the steps ready to claim (or the next one) bring: "+2 min of income: 1.20K", or "+1.20K"
  // where a share of the step holds it back.
  static std::string RewardText(const GameState& state);

  // Marks the step the cash gets to as reached, once: a step reached stays reached when the cash
  // is spent. Returns the step newly reached, or 0 when none is.
  static int Reach(GameState& state);
  // Steps reached and not yet claimed.
  static int Ready(const GameState& state);
  // Claims every step ready: the reward of each, in cash; returns the cash given.
  static float Claim(GameState& state);
};

}  // namespace game
