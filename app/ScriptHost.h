#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {
class Engine;
class ScriptedGameServices;
}  // namespace engine

namespace app {

// What the scripted driver needs of a host (headless, offscreen or the window).
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual engine::Engine& GetEngine() = 0;
  // Runs the game for `seconds` of real time, frame by frame.
  virtual void Advance(double seconds) = 0;
  // The OS kills the app (no pause, no save) and it is started again.
  virtual void Restart() = 0;
  virtual void SetClockLocal(int64_t localTicks) = 0;
  virtual void ShiftClock(int64_t ticks) = 0;
  virtual void SetUtcOffset(int seconds) = 0;
  // What happened since the last call, as the driver prints it.
  virtual std::vector<std::string> TakeSounds() = 0;
  virtual std::vector<std::string> TakeLinks() = 0;
  virtual std::vector<std::string> TakeScores() = 0;
  // A picture of the screen as it is now; false with a reason when the host has no pixels.
  virtual bool Shot(const std::string& file, std::string& error) = 0;
  // The client that answers as the script says, when the host runs it (--services scripted).
  virtual engine::ScriptedGameServices* ScriptedServices() { return nullptr; }
  // Where a rectangle of the design area is on the host's screen, in the host's pixels; the
  // design area itself when the host has no screen.
  virtual engine::Rect ToScreen(const engine::Rect& design) { return design; }
  // True once the app is gone for good (the player closed the window): the script ends there.
  virtual bool Stopped() const { return false; }
};

}  // namespace app
