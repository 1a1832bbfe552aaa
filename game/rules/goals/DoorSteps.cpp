#include "game/rules/goals/DoorSteps.h"

#include <algorithm>
#include <cmath>

#include "game/rules/balance/Money.h"
#include "game/rules/balance/StatManager.h"
#include "game/rules/balance/Tally.h"
#include "game/rules/balance/Utils.h"
#include "game/rules/goals/GoalClaim.h"
#include "game/state/savefile/Limits.h"

namespace game {

namespace {

// By room: the steps of its door. A busy player's last wait for each door, with nothing left to
// buy, is about 15 minutes in rooms 0, 2 and 4, 40 to 70 in rooms 6, 1 and 3, and near 4 hours
// in room 5: tenths where that is short, twentieths and thirtieths where it is long, a step
// always a few minutes of that wait apart.
constexpr int kSteps[] = {10, 20, 10, 20, 10, 30, 10};

static_assert(std::size(kSteps) == static_cast<size_t>(Limits::rooms - 1),
              "every room but the last has a door, and a track to it");

constexpr bool StepsKept() {
  for (int steps : kSteps) {
    if (steps < 1 || steps > Limits::doorSteps) return false;
  }
  return true;
}

static_assert(StepsKept(), "a room's steps are more than none and fit the saved step");

}  // namespace

int DoorSteps::Count(int room) {
  if (room < 0 || room >= Limits::rooms - 1) return 0;
  return kSteps[room];
}

float DoorSteps::Price(int room, int step) {
  const double price = StatManager::RoomDoorCost(room, 0);
  return static_cast<float>(price * step / Count(room));
}

int DoorSteps::Held(const GameState& state) {
  const int count = Count(state.roomId);
  if (count == 0) return 0;
  // A first guess from the share of the price, then set by the very prices the bar shows.
  const double share = state.cash / static_cast<double>(Price(state.roomId, count));
  int step = std::clamp(static_cast<int>(std::floor(share * count)), 0, count);
  while (step < count && state.cash >= Price(state.roomId, step + 1))
    ++step;
  while (step > 0 && state.cash < Price(state.roomId, step))
    --step;
  return step;
}

float DoorSteps::StepReward(const GameState& state) {
  const int count = Count(state.roomId);
  if (count == 0) return 0;
  const float step = Price(state.roomId, 1);
  return Money::Held(
      std::min(GoalClaim::IncomeReward(state, kRewardMinutes), step * kRewardShareOfStep));
}

std::string DoorSteps::Text(const GameState& state) {
  return "Savings for the door: " + std::to_string(state.doorStepReached) + " of " +
         std::to_string(Count(state.roomId));
}

std::string DoorSteps::ProgressText(const GameState& state) {
  const int room = state.roomId;
  const int count = Count(room);
  const int next = std::min(state.doorStepReached + 1, count);
  const float target = Price(room, next);
  const float held = state.doorStepReached >= count ? target : std::min(state.cash, target);
  return Utils::SufixMoney(held, room) + "/" + Utils::SufixMoney(target, room);
}

float DoorSteps::Fill(const GameState& state) {
  const int count = Count(state.roomId);
  if (count == 0 || state.doorStepReached >= count) return 1;
  const float from = Price(state.roomId, state.doorStepReached);
  const float to = Price(state.roomId, state.doorStepReached + 1);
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
