#pragma once

#include <string>

namespace engine {
class Random;
}

namespace game {

struct GameState;

// One release of the press on the assistant: a hit or a miss by the marker's distance from the
// target circle, the shoes it makes, the combo, the experience it earns and the level it may
// reach. The combo counter is the workshop's own (it starts again with every scene load), so
// it goes in and comes back out.
class HandmadeHit {
 public:
  // The assistant's remark on a run of hits.
  enum class ComboLine { kNone, kNiceReflexes, kFiveInARow, kSoPrecise };

  struct Result {
    bool hit = false;
    bool perfect = false;
    // The shoe had no stock before this hit: its warehouse item is new.
    bool newItem = false;
    int shoesMade = 0;
    // The hits in a row after this release (0 after a miss and after the ninth hit).
    int combo = 0;
    ComboLine comboLine = ComboLine::kNone;
    int expGain = 0;
    // At the top level nothing is gained and the gain label reads "max".
    bool maxed = false;
    bool levelUp = false;
    // A new player's first shoe.
    bool firstShoe = false;
  };

  // Half the width of the circle, and of its perfect middle, in track units.
  static constexpr float kHitReach = 18;
  static constexpr float kPerfectReach = 5;
  // A miss this far along the track still earns a point for trying.
  static constexpr float kTryingFrom = -80;

  HandmadeHit(float marker, float target, int combo);

  static bool IsHit(float marker, float target);
  static bool IsPerfect(float marker, float target);
  // The experience bar's fill: the way to the next level, full at the top level.
  static float ExperienceBar(const GameState& state);
  // What the gain label reads after a release.
  static std::string GainText(const Result& result);

  // Makes the shoes, moves the combo, adds the experience and levels up. The combo remarks
  // at three and five in a row are drawn from `random`.
  Result Apply(GameState& state, engine::Random& random) const;

 private:
  float marker_;
  float target_;
  int combo_;
};

}  // namespace game
