#pragma once

namespace game {

// The blueprint printer: unlocks new shoe types.
class Blueprinter {
 public:
  // Tier numbers count on across rooms: the offset added to a room's own tier index when shown.
  static int AddExtraVisualTier(int roomId);
};

}  // namespace game
