#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Binder;
class Engine;
class Gui;
class Node;

// A piece of behaviour on a scene object: the game's controllers are Behaviours.
//
// When a scene is built every behaviour is created and bound to the objects its content names;
// then all of them run Awake (the creation step) and then all of them run Start (the start
// step), both in execution order: lower `order` first, then in the order of the scene file.
// Update runs once a frame while the object is active. Routines a behaviour starts end when it
// is destroyed, which a scene load does to every behaviour of the old scene.
class Behaviour {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  virtual ~Behaviour();

  // Takes the references and values the scene content gives this behaviour.
  virtual void Bind(Binder&) {}
  virtual void Awake() {}
  virtual void Start() {}
  // Runs once a frame. The engine stops calling a behaviour whose Update is this empty one
  // (an override must not call it).
  virtual void Update() { updates_ = false; }
  // The app goes to the background (true) or comes back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The immediate-mode overlay pass, after the frame's updates; only hosts that draw run it.
  virtual void OnGUI(Gui&) {}
  // Another object with a mover has entered this object's trigger area.
  virtual void OnTriggerEnter(Node& /*other*/) {}
  virtual void OnDestroy() {}

  Node& GetNode() const { return *node_; }
  Engine& GetEngine() const { return *engine_; }
  bool Attached() const { return engine_ != nullptr; }
  int ExecutionOrder() const { return order_; }

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 private:
  friend class EngineCore;

  Node* node_ = nullptr;
  Engine* engine_ = nullptr;
  int order_ = 0;
  uint64_t sequence_ = 0;
  bool destroyed_ = false;
  bool updates_ = true;
  std::vector<RoutineHandle> routines_;
  size_t routinesAtLastPrune_ = 0;
};

}  // namespace engine
