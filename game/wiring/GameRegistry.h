#pragma once

namespace engine {
class BehaviourRegistry;
}

namespace game {

// The game's side of starting a process: the behaviour types its scenes use, and the
// process-wide values that a new process starts without.
class GameRegistry {
 public:
  static void RegisterBehaviours(engine::BehaviourRegistry& registry);
  // Puts every process-wide value (single instances, set-once flags) back to how a new
  // process finds it; a host calls it when the app is killed and started again.
  static void ResetProcessState();
};

}  // namespace game
