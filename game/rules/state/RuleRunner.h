#pragma once

#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "game/state/GameState.h"

namespace game {

// The one door every rule of the game changes the state through. It applies the rule, holds the
// money and every count to what the game keeps (the cash finite and not negative, counts under
// their ceiling), tells the display when the cash or a price changed (the cash label, the
// level-up indicators, what the player can afford), and where checking is on (debug builds, the
// tests, the sanitizer build) checks that a rule given a state that keeps its promises leaves
// one that keeps them. (A state set up by hand, by a test or the driver's `set`, may break one
// already; the rule is not blamed for it.) No caller adds money or refreshes the cash by hand.
//
// A rule is anything callable with the state: a rule class's Apply, or a few lines that change
// a choice (`[&](GameState& s) { s.robotActiveShoeId[r] = shoe; }`). Its result comes back.
class RuleRunner {
 public:
  // How the display takes a rule's change of cash: as a gain or a spend by which way the cash
  // went, the same with the coin's bounce (an order paid), or not at all (the scene is about
  // to be built again from the state).
  enum class Show { kChange, kWithBounce, kNothing };
  using Display = std::function<void(bool gain, bool bounce)>;
  using Fault = std::function<void(const std::string& broken)>;

  explicit RuleRunner(GameState& state) : state_(state) {}

  // What shows the state; the display of the main scene sets itself when it is made and goes
  // with it.
  void SetDisplay(Display display) { display_ = std::move(display); }

  template <class Rule>
  auto Run(Rule&& rule, Show show = Show::kChange) {
    const Look before = LookNow();
    if constexpr (std::is_void_v<std::invoke_result_t<Rule&, GameState&>>) {
      rule(state_);
      After(before, show);
    } else {
      auto result = rule(state_);
      After(before, show);
      return result;
    }
  }

  // Whether the promises are checked after every rule: on in debug builds and in the sanitizer
  // build; the tests turn it on.
  static bool Checking();
  static void SetChecking(bool on);
  // What a broken promise does while checking: by default it is printed with the rule's name
  // of the value and the program stops, so no test goes on past it.
  static void OnBroken(Fault fault);

 private:
  // What a rule may change that the display shows or prices follow, and whether the state kept
  // its promises before the rule (only looked at while checking).
  struct Look {
    bool kept = false;
    float cash = 0;
    decltype(GameData::robotLevels) robotLevels{};
    decltype(GameData::shoeSpotLevels) shoeSpotLevels{};
    decltype(GameData::unlockedShoes) unlockedShoes{};
    bool nextRoomUnlocked = false;
  };

  Look LookNow() const;
  void After(const Look& before, Show show);
  // Money and counts back within what the game keeps.
  void Saturate();

  GameState& state_;
  Display display_;
};

}  // namespace game
