#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Scheduler.h"

namespace engine {

class EngineCore;
class Gui;
class InputRouter;
class Node;
class NodeTemplate;
class PhysicsWorld;
class Renderer;

// Reports whether an asynchronous scene load has finished.
struct AsyncLoad {
  int scene = 0;
  bool isDone = false;
};

// The engine as its hosts and the game's behaviours see it: scenes of content, objects, time,
// touches and drawing, and the frame step a host calls once a frame (`Step`, never a loop of
// its own). What the engine is behind this face, and the hooks its scene objects tell it
// through, are engine/core/EngineCore.h's.
class Engine {
 public:
  // The engine and its frames. Made on the platform's services, the behaviours its content may
  // name, and the folder of the content (scenes, clips).
  Engine(Platform platform, const BehaviourRegistry& registry, std::string contentDirectory);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  void Boot(int firstScene = 0);  // loads the first scene at once; asked loads wait for Step
  void Step(double realSeconds);  // one frame of that much real time
  void SetPaused(bool paused);    // the app goes to the background (true) or comes back
  int64_t GetFrameCount() const;  // frames stepped so far
  double GetFrameTime() const;    // the real duration of the current frame, in seconds

  // Scenes.
  void LoadScene(int index);                             // at the end of the step that asks
  std::shared_ptr<AsyncLoad> LoadSceneAsync(int index);  // the same, with a look at its end
  void FinishLoads();                                    // the asked loads now, clocks still
  void DontDestroyOnLoad(Node& node);                    // the object survives scene loads
  std::vector<Scene*> GetScenes() const;                 // back to front: by load, then survivors
  Scene* GetActiveScene() const;                         // the last scene loaded
  int64_t GetSceneLoads() const;                         // scene loads finished so far

  // Objects.
  // A template built under `parent`, its behaviours created and started at once.
  Node& Instantiate(const NodeTemplate& nodeTemplate, Node& parent);
  void Destroy(Node& node);                 // out at once; its memory goes at the step's end
  Node* Find(std::string_view path) const;  // a path of the scripted driver's form
  // The first behaviour of type T, in execution order.
  template <class T>
  T* FindBehaviour() const;

  // Time.
  float GetTimeScale() const;  // how fast the game clock runs against the real one
  void SetTimeScale(float scale);
  Scheduler& GetScheduler() { return *scheduler_; }  // the clocks and the routines

  // Touches, at screen points in design units; `at` is when the touch did it, in seconds on a
  // steady clock of the host's (left out: the engine's real time).
  void PointerDown(Vec2 point, double at = -1);
  void PointerMove(Vec2 point, double at = -1);
  void PointerUp(Vec2 point, double at = -1);
  void PointerCancel();              // the system took the touch: no tap, no fling
  Node* ButtonAt(Vec2 point) const;  // the button a touch there would reach

  // Drawing. Travelling objects, animations and list layouts are functions of time: a host
  // that draws nothing may bring them up to now only when something looks.
  void SyncVisuals();                          // brings them up to this moment
  void SetVisualsEveryFrame(bool everyFrame);  // every Step brings them along, or only a look
  void Render(Renderer& renderer);             // draws every scene, back to front
  void RunGui(Gui& gui);                       // the behaviours' overlay pass

  // The platform's services, the movers and triggers, the touches' routing.
  Platform& GetPlatform() { return *platform_; }
  PhysicsWorld& GetPhysics() { return *physics_; }
  InputRouter& GetInput() { return *input_; }

 private:
  friend class EngineCore;
  const std::vector<Behaviour*>& Behaviours() const;

  std::unique_ptr<EngineCore> core_;
  // The core's own, looked up once.
  Platform* platform_;
  Scheduler* scheduler_;
  PhysicsWorld* physics_;
  InputRouter* input_;
};

template <class T>
T* Engine::FindBehaviour() const {
  for (Behaviour* behaviour : Behaviours()) {
    if (auto* found = dynamic_cast<T*>(behaviour)) return found;
  }
  return nullptr;
}

}  // namespace engine
