#include "game/rules/goals/DoorSteps.h"

#include <algorithm>
#include <cmath>

#include "game/rules/balance/Money.h"
#include "game/rules/balance/Tally.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/goals/GoalClaim.h"
#include "game/rules/progression/DoorTrack.h"

namespace game {

int DoorSteps::Held(const GameState& state) {
  const int count = DoorTrack::Count(state.roomId);
  if (count == 0) return 0;
  // A first guess from the share of the price, then set by the very prices the bar shows.
  const double share = state.cash / static_cast<double>(DoorTrack::Price(state.roomId, count));
  // Held to the track in floating point first: a hoard far past the door's price (or any
  // cash over an int's reach of steps) turns into the last step, never an overflow.
  const double guess = std::floor(share * count);
  int step = guess >= 0 ? static_cast<int>(std::min(guess, static_cast<double>(count))) : 0;
  while (step < count && state.cash >= DoorTrack::Price(state.roomId, step + 1))
    ++step;
  while (step > 0 && state.cash < DoorTrack::Price(state.roomId, step))
    --step;
  return step;
}

float DoorSteps::StepReward(const GameState& state) {
  const int count = DoorTrack::Count(state.roomId);
  if (count == 0) return 0;
  const float step = DoorTrack::Price(state.roomId, 1);
  return Money::Held(
      std::min(GoalClaim::IncomeReward(state, kRewardMinutes), step * kRewardShareOfStep));
}

std::string DoorSteps::Text(const GameState& state) {
  return "Savings for the door: " + std::to_string(state.doorStepReached) + " of " +
         std::to_string(DoorTrack::Count(state.roomId));
}

std::string DoorSteps::ProgressText(const GameState& state) {
  const int room = state.roomId;
  const int count = DoorTrack::Count(room);
  const int next = std::min(state.doorStepReached + 1, count);
  const float target = DoorTrack::Price(room, next);
  const float held = state.doorStepReached >= count ? target : std::min(state.cash, target);
  return Utils::SufixMoney(held, room) + "/" + Utils::SufixMoney(target, room);
}

float DoorSteps::Fill(const GameState& state) {
  const int count = DoorTrack::Count(state.roomId);
  if (count == 0 || state.doorStepReached >= count) return 1;
  const float from = DoorTrack::Price(state.roomId, state.doorStepReached);
  const float to = DoorTrack::Price(state.roomId, state.doorStepReached + 1);
  return std::clamp((state.cash - from) / (to - from), 0.0f, 1.0f);
}

std::string DoorSteps::RewardText(const GameState& state) {
  const int steps = std::max(Ready(state), 1);
  const float reward = StepReward(state);
  const std::string cash = Utils::SufixMoney(reward * static_cast<float>(steps), state.roomId);
  // Held to a share of the step: the minutes would overstate it.
  if (reward < GoalClaim::IncomeReward(state, kRewardMinutes)) return "+" + cash;
  return "+" + std::to_string(kRewardMinutes * steps) + " min of income: " + cash;
}

int DoorSteps::Reach(GameState& state) {
  const int held = Held(state);
  if (held <= state.doorStepReached) return 0;
  state.doorStepReached = held;
  return held;
}

int DoorSteps::Ready(const GameState& state) {
  return std::max(state.doorStepReached - state.doorStepClaimed, 0);
}

float DoorSteps::Claim(GameState& state) {
  const int steps = Ready(state);
  if (steps == 0) return 0;
  const float reward = StepReward(state) * static_cast<float>(steps);
  state.doorStepClaimed = state.doorStepReached;
  const float before = state.cash;
  state.cash = Money::Add(state.cash, reward);
  Tally::Earned(state, state.cash - before);
  return state.cash - before;
}

}  // namespace game
