#include "game/rules/state/RuleRunner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/rules/balance/Money.h"
#include "game/rules/state/StatePromises.h"
#include "game/state/savefile/GameDataMembers.h"

namespace game {

namespace {

#if !defined(NDEBUG) || defined(SOLEMILL_CHECK_PROMISES)
bool checking = true;
#else
bool checking = false;
#endif

void Stop(const std::string& broken) {
  std::fprintf(stderr, "a rule broke a promise of the game's state: %s\n", broken.c_str());
  std::abort();
}

RuleRunner::Fault& BrokenFault() {
  static RuleRunner::Fault fault = Stop;
  return fault;
}

// Every count held to 0 .. the ceiling. Rules stop their counts there themselves, so this is
// mostly a look: one pass that only compares, and the counts are written only when one is out.
// 1 when a count is out (a plain or of comparisons, which every CPU does four at a time).
template <class Value>
int Out(const Value& value) {
  if constexpr (std::is_same_v<Value, int>) {
    return static_cast<int>(value < 0) | static_cast<int>(value > CountLimits::ceiling);
  } else {
    int out = 0;
    for (const auto& each : value)
      out |= Out(each);
    return out;
  }
}

template <class Value>
void Hold(Value& value) {
  if constexpr (std::is_same_v<Value, int>) {
    value = std::clamp(value, 0, CountLimits::ceiling);
  } else {
    for (auto& each : value)
      Hold(each);
  }
}

// Whether a saved field is an int, or an array (of arrays) of ints: the only fields a count is.
template <class Field>
struct HoldsInts : std::is_same<Field, int> {};
template <class Element, size_t size>
struct HoldsInts<std::array<Element, size>> : HoldsInts<Element> {};

bool IsCount(const GameDataMember& member) {
  return member.range.low == Limits::count.low && member.range.high == Limits::count.high;
}

struct CountLook {
  int out = 0;
  template <class Field>
  void operator()(const GameDataMember& member, const Field& field) {
    if constexpr (HoldsInts<Field>::value) {
      if (IsCount(member)) out |= Out(field);
    }
  }
};

struct CountHold {
  template <class Field>
  void operator()(const GameDataMember& member, Field& field) {
    if constexpr (HoldsInts<Field>::value) {
      if (IsCount(member)) Hold(field);
    }
  }
};

}  // namespace

bool RuleRunner::Checking() {
  return checking;
}

void RuleRunner::SetChecking(bool on) {
  checking = on;
}

void RuleRunner::OnBroken(Fault fault) {
  BrokenFault() = fault ? std::move(fault) : Fault(Stop);
}

RuleRunner::Look RuleRunner::LookNow() const {
  return {checking && StatePromises::Broken(state_).empty(),
          state_.cash,
          state_.robotLevels,
          state_.shoeSpotLevels,
          state_.unlockedShoes,
          state_.nextRoomUnlocked};
}

void RuleRunner::Saturate() {
  state_.cash = Money::Held(state_.cash);
  CountLook look;
  VisitGameDataMembers(static_cast<const GameData&>(state_), look);
  if (look.out) {
    VisitGameDataMembers(static_cast<GameData&>(state_), CountHold{});
  }
}

void RuleRunner::After(const Look& before, Show show) {
  if (before.kept && !std::isfinite(state_.cash)) {
    BrokenFault()("the cash came out of a rule as " + std::to_string(state_.cash));
  }
  Saturate();
  if (show != Show::kNothing && display_) {
    // A price follows the levels, the prints and the door: what the player can afford changes
    // with them even when the cash does not (a tier's free first robot).
    bool pricesMoved = state_.robotLevels != before.robotLevels ||
                       state_.shoeSpotLevels != before.shoeSpotLevels ||
                       state_.unlockedShoes != before.unlockedShoes ||
                       state_.nextRoomUnlocked != before.nextRoomUnlocked;
    if (state_.cash != before.cash || pricesMoved) {
      display_(state_.cash > before.cash, show == Show::kWithBounce);
    }
  }
  if (before.kept) {
    std::string broken = StatePromises::Broken(state_);
    if (!broken.empty()) BrokenFault()(broken);
  }
}

}  // namespace game
