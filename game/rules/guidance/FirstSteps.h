#pragma once

namespace game {

struct GameState;

// The guide of a first game: in room 0, until the first blueprint is printed, the tutorial hand
// leads through the first purchases and Mirra's workshop. Each step is done once; the hand
// points at the first step not yet done that the player can do right now, and at nothing while
// no step can be done, so it never asks for what the cash or the stock cannot give.
class FirstSteps {
 public:
  // In the order the hand takes them when several can be done at once: the first print before
  // all (it opens the first order chain and the robots' second shoe), then the quick purchases,
  // then the order, and Mirra last, since she can always be pressed.
  enum class Step {
    kNone,
    // Printing the first blueprint.
    kPrinter,
    // Robot 0's second level.
    kRobotLevel,
    // Spot 0's second level.
    kSpotLevel,
    // Sending the first order Mirra's shoes fill.
    kOrder,
    // Pressing Mirra to make shoes for the first order.
    kMirra,
  };

  // The step the hand points at now.
  static Step Current(const GameState& state);
  // Whether the guide still runs: a game in room 0 that has not printed its first blueprint.
  static bool Guiding(const GameState& state);
  static bool Done(const GameState& state, Step step);
  static bool Doable(const GameState& state, Step step);
};

}  // namespace game
