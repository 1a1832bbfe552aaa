#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/state/savefile/GameData.h"

namespace engine {
class HeadlessHost;
class Node;
}  // namespace engine

namespace game::testing {

// Where a run of play takes its choices from: a seeded generator in the property test, the
// input's bytes in the fuzzer.
class Choices {
 public:
  virtual ~Choices() = default;
  // A whole number from `low` up to, not including, `high` (`low` when the range is empty).
  virtual int Range(int low, int high) = 0;

  bool Chance(int percent) { return Range(0, 100) < percent; }
};

// The choices of a seeded generator (PCG32, the same on every machine).
class SeededChoices : public Choices {
 public:
  explicit SeededChoices(uint64_t seed);
  int Range(int low, int high) override;

 private:
  uint64_t state_;
};

// A state drawn from the whole range the promises allow, every value from one end of what the
// game holds to the other, at a device clock of `nowUtcTicks`.
GameData DrawState(Choices& choices, int64_t nowUtcTicks);

// A player of the real game: every step is a tap on what is on the screen through the real
// input, a press and hold on the assistant, a wait, a trip to the background with the clock
// moved meanwhile, a kill and a new start, or a save pasted in (drawn, sometimes damaged).
class RandomPlayer {
 public:
  explicit RandomPlayer(engine::HeadlessHost& host) : host_(host) {}

  // Takes one step; says what it was, for a failure's account.
  std::string Step(Choices& choices);

  // The buttons a finger can tap now: shown, usable, on the screen and not covered.
  std::vector<engine::Node*> Tappable();
  // Runs the game on until a new scene's line has started and its loading overlay is gone.
  void WaitForTheLine();

 private:
  std::string Tap(Choices& choices);
  std::string Hold(Choices& choices);
  std::string Wait(Choices& choices);
  std::string Away(Choices& choices);
  std::string Restart(Choices& choices);
  std::string Import(Choices& choices);

  engine::HeadlessHost& host_;
};

// The first promise the running game breaks (the state, or what the process keeps beside it),
// or empty.
std::string BrokenNow();

}  // namespace game::testing
