#pragma once

#include <string>
#include <vector>

#include "game/state/GameState.h"

namespace game {

// Everything a game could have written, stated once: the range of every saved value and the
// relations between values. The line of a room holds only its own robots and spots; a spot not
// bought holds no stock and sells nothing, a bought one sells and holds only its own shoes; a
// robot makes only an unlocked shoe of its own tier, and is bought only where its tier's spot
// is; an order entry is -1 or inside its shoe's chain; the idle level is within the spots
// bought; the handmade experience is short of the next level; every count stays under the
// ceiling (CountLimits), which leaves room for the largest single gain; the cash is finite and
// not negative; the dates are ones the save file carries.
//
// The load puts every decoded record right with it, and so does an import; the door every
// rule goes through (RuleRunner) checks it after each rule where checking is on; the tests
// check it after every step.
class StatePromises {
 public:
  // One value put right.
  struct Fix {
    // Names the value and what was wrong with it, for the log and the tests:
    // "shoeSpotsWarehouseAmounts[3][7] is 12 at a spot not bought".
    std::string reason;
    // What the player is told, in plain words: "stock at spots not bought yet (removed)".
    std::string told;
  };

  // The first promise the record or the state breaks, naming the value; empty when it keeps
  // them all.
  static std::string Broken(const GameData& data);
  static std::string Broken(const GameState& state);

  // Puts right every value that breaks a promise, to the nearest state a game could have
  // written: a skin that names none is the Default, an idle level above the spots bought is
  // lowered to them, stock at a spot not bought is dropped, an order outside its chain ends that
  // chain, a count past the ceiling is brought under it, and so on. The fixes in the order made,
  // none when the record keeps every promise.
  static std::vector<Fix> Repair(GameData& data);

  // The fixes in the player's words, each kind once, joined: "the spot skin (back to Default);
  // the idle level (lowered to the spots bought)".
  static std::string Told(const std::vector<Fix>& fixes);
};

}  // namespace game
