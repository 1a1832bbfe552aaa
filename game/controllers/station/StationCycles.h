#pragma once

#include <array>
#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

namespace game {

// The routines of a station's slots, one each: a robot's making cycle, a spot's selling cycle.
// A cycle turns its ring once a round: the ring's progress clip plays at the pace of the round,
// and the round is a wait in game time (the hourglass speeds it up).
template <int N>
class StationCycles {
 public:
  void Start(engine::Behaviour& owner, int slot, engine::Routine routine) {
    handles_[static_cast<size_t>(slot)] = owner.StartRoutine(std::move(routine));
  }
  void Stop(engine::Behaviour& owner, int slot) {
    owner.StopRoutine(handles_[static_cast<size_t>(slot)]);
  }
  // Whether a cycle was ever started at the slot in this scene (one that ended counts).
  bool EverStarted(int slot) const { return !handles_[static_cast<size_t>(slot)].Empty(); }

  // One round of `seconds`: the ring (the part holding the progress clip) plays it at its pace;
  // the caller waits the round out (`co_await`).
  static engine::WaitGame Round(engine::Node* ring, float seconds) {
    if (engine::Animator* animator = ring ? ring->GetAnimator() : nullptr) {
      animator->Play("ProgressCircle");
      animator->SetFloat("speed", 1.0f / seconds);
    }
    return engine::WaitGame{seconds};
  }

 private:
  std::array<engine::RoutineHandle, N> handles_{};
};

}  // namespace game
