/*
 * Passes a behaviour's routine calls on to the engine it is attached to. Without an engine,
 * starting returns an empty handle and stopping stops nothing.
 */
#include "engine/scene/Behaviour.h"

#include "engine/Engine.h"
#include "engine/core/EngineCore.h"

namespace engine {

Behaviour::~Behaviour() = default;

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!engine_) return {};
  return EngineCore::Of(*engine_).StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
  if (engine_) engine_->GetScheduler().Stop(handle);
}

void Behaviour::StopAllRoutines() {
  std::vector<RoutineHandle> routines;
  // Emptying the member first lets the loop walk a list that nothing else can change.
  routines.swap(routines_);
  if (!engine_) return;
  for (RoutineHandle handle : routines)
    engine_->GetScheduler().Stop(handle);
}

}  // namespace engine
