// The promises about the game's state hold whatever a player does: seeded random runs of play
// through the real input (taps, holds, waits, time away, kills and starts, pasted saves), each
// from a state drawn from the whole range the promises allow, checked after every step and at
// the rules' door after every rule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/rules/state/StatePromises.h"
#include "game/state/savefile/SaveFileCodec.h"
#include "tests/promises/PlayFixture.h"

namespace game::testing {
namespace {

// How many runs and how long each: SOLEMILL_PROMISE_RUNS sets another number of runs (a long
// soak, or a shorter one under the sanitizers), SOLEMILL_PROMISE_SEED another first seed. The
// runs are dealt out to shards that the test runner runs side by side.
int RunCount() {
  const char* runs = std::getenv("SOLEMILL_PROMISE_RUNS");
  return runs ? std::atoi(runs) : 2000;
}

constexpr int kShards = 8;

uint64_t FirstSeed() {
  const char* seed = std::getenv("SOLEMILL_PROMISE_SEED");
  return seed ? std::strtoull(seed, nullptr, 10) : 20261222;
}

constexpr int kStepsPerRun = 10;
// Every deadline is exact at any frame rate; fewer frames make the long waits quicker.
constexpr double kFramesPerSecond = 20;

TEST(DrawnStates, EveryDrawnStateKeepsThePromisesAsDrawn) {
  for (uint64_t seed = 1; seed <= 2000; ++seed) {
    SeededChoices choices(seed);
    GameData drawn = DrawState(choices, PlayFixture::kStartUtc);
    // The drawer ends with a repair; a draw that needed one would be drawing outside the range.
    GameData again = drawn;
    EXPECT_TRUE(StatePromises::Repair(again).empty()) << seed;
  }
}

class PromisesProperty : public PlayFixture, public ::testing::WithParamInterface<int> {};

TEST_P(PromisesProperty, EveryRunOfPlayKeepsThemAfterEveryStep) {
  const int shard = GetParam();
  const int runs = (RunCount() + kShards - 1 - shard) / kShards;
  for (int run = 0; run < runs; ++run) {
    const uint64_t seed = FirstSeed() + static_cast<uint64_t>(run * kShards + shard);
    SeededChoices choices(seed);
    // Each run starts from a drawn save: now and then a new process on it (or a new player),
    // mostly the save pasted into the game running.
    if (run % 50 == 0 || !host_ || !host_->Running()) {
      if (choices.Chance(10)) {
        StartWithFile({}, seed, kFramesPerSecond);
      } else {
        StartWithFile(SaveFileCodec::Encode(DrawState(choices, kStartUtc)), seed, kFramesPerSecond);
      }
      WaitForTheLine();
    } else {
      Paste(DrawState(choices, host_->Clock().NowUtcTicks()));
    }
    if (!Play(choices, kStepsPerRun, "seed " + std::to_string(seed))) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, PromisesProperty, ::testing::Range(0, kShards));

}  // namespace
}  // namespace game::testing
