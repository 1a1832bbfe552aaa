#pragma once

namespace game {

// What the line earned while the player was away, kept for the welcome-back window for as long
// as the program runs (not saved).
struct OfflineEarnings {
  // Money of offline sales since the window was last closed; counted for a cheater too, though
  // a cheater's cash never gets it.
  float idleCash = 0;
  // Shoes made offline beyond the idle production cap thanks to robot skins, over all robots.
  float idleProductionExtra = 0;
};

}  // namespace game
