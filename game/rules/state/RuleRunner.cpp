#include "game/rules/state/RuleRunner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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
// mostly a look, after every rule: a pass over the counts' bits, one that compares only when a
// count may be near an end, and the counts are written only when one is out.
// 1 when a count is out (a plain or of comparisons, which every CPU does four at a time).
template <class Value>
int Out(const Value& value) {
  if constexpr (std::is_same_v<Value, int>) {
    return static_cast<int>(value < 0) | static_cast<int>(value > CountLimits::ceiling);
  } else if constexpr (std::is_same_v<Value, int64_t>) {
    return static_cast<int>(value < 0);
  } else if constexpr (std::is_same_v<Value, double>) {
    return static_cast<int>(!(value >= 0 && value <= Limits::kMaxDouble));
  } else {
    int out = 0;
    for (const auto& each : value)
      out |= Out(each);
    return out;
  }
}

// Every bit set in any of the counts, or-ed together: one plain or per count, which every CPU
// does several at a time.
template <class Value>
unsigned Bits(const Value& value) {
  if constexpr (std::is_same_v<Value, int>) {
    return static_cast<unsigned>(value);
  } else {
    unsigned bits = 0;
    for (const auto& each : value)
      bits |= Bits(each);
    return bits;
  }
}

// Counts with none of these bits lie in 0 .. 2^30 - 1, within 0 .. the ceiling: most states'
// counts are far from it, so a look at the bits alone clears them.
constexpr unsigned kFarFromTheEnds = (1u << 30) - 1;
static_assert(CountLimits::ceiling >= static_cast<int>(kFarFromTheEnds),
              "a count's ceiling lies above what the bits alone clear");

template <class Value>
void Hold(Value& value) {
  if constexpr (std::is_same_v<Value, int>) {
    value = std::clamp(value, 0, CountLimits::ceiling);
  } else if constexpr (std::is_same_v<Value, int64_t>) {
    value = std::max<int64_t>(value, 0);
  } else if constexpr (std::is_same_v<Value, double>) {
    // Not-a-number is no sum of anything: it starts again from nothing.
    value = value >= 0 ? std::min(value, Limits::kMaxDouble) : 0;
  } else {
    for (auto& each : value)
      Hold(each);
  }
}

// Whether a saved field is a number of the kind `Number`, or an array (of arrays) of them.
template <class Field, class Number>
struct Holds : std::is_same<Field, Number> {};
template <class Element, size_t size, class Number>
struct Holds<std::array<Element, size>, Number> : Holds<Element, Number> {};

bool Is(const GameDataMember& member, const Limits::Range& range) {
  return member.range.low == range.low && member.range.high == range.high;
}

// The counts: ints under the ceiling, the record's counts over the whole game (Int64) and its
// sums of money and seconds (Double), none of them below nothing.
template <class Field>
constexpr bool kCountKind =
    Holds<Field, int>::value || Holds<Field, int64_t>::value || Holds<Field, double>::value;

template <class Field>
bool IsCount(const GameDataMember& member) {
  if constexpr (Holds<Field, int>::value) return Is(member, Limits::count);
  if constexpr (Holds<Field, int64_t>::value) return Is(member, Limits::total);
  if constexpr (Holds<Field, double>::value) return Is(member, Limits::sum);
  return false;
}

struct CountBits {
  unsigned bits = 0;
  template <class Field>
  void operator()(const GameDataMember& member, const Field& field) {
    if constexpr (Holds<Field, int>::value) {
      if (IsCount<Field>(member)) bits |= Bits(field);
    } else if constexpr (kCountKind<Field>) {
      // The record's totals and sums are few: each is looked at whole, and one out sends the
      // state to the exact pass.
      if (IsCount<Field>(member) && Out(field)) bits = ~0u;
    }
  }
};

struct CountLook {
  int out = 0;
  template <class Field>
  void operator()(const GameDataMember& member, const Field& field) {
    if constexpr (kCountKind<Field>) {
      if (IsCount<Field>(member)) out |= Out(field);
    }
  }
};

struct CountHold {
  template <class Field>
  void operator()(const GameDataMember& member, Field& field) {
    if constexpr (kCountKind<Field>) {
      if (IsCount<Field>(member)) Hold(field);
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
  CountBits bits;
  VisitGameDataMembers(static_cast<const GameData&>(state_), bits);
  if ((bits.bits & ~kFarFromTheEnds) == 0) return;
  // Near an end: each count compared with both.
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
