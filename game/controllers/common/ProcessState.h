#pragma once

#include <memory>
#include <string>

#include "game/rules/selling/OfflineEarnings.h"

namespace engine {
class Random;
}

namespace game {

class AudioManager;
class ObjectPooler;
class ResourceManager;
class Rooms;
class SaveManager;

// Everything that lives as long as the process rather than a scene: the single instances the
// rules make class-wide and the flags that are set once. Each class exposes its own under the
// rules' name (`SaveManager::Instance`, `ShoeSpots::finishedSetup`, ...) as a reference into
// this one struct, so a new process (the driver's `restart`) starts with one assignment.
struct ProcessState {
  SaveManager* saveManager = nullptr;
  ResourceManager* resourceManager = nullptr;
  Rooms* rooms = nullptr;
  ObjectPooler* objectPooler = nullptr;
  AudioManager* audioManager = nullptr;
  bool spotsFinishedSetup = false;
  bool finishedSignIn = false;
  std::string leaderboardHighestRoom;
  // The welcome-back window's earnings, kept from one settlement to the next.
  OfflineEarnings offlineEarnings;
  // The draws of the bonus box and of the door's poster, each a sequence of its own for the
  // whole process, so they move no other feature's draws.
  std::shared_ptr<engine::Random> boxRandom;
  std::shared_ptr<engine::Random> posterRandom;

  static ProcessState& Current();
  // Back to how a new process finds it.
  static void Reset() { Current() = ProcessState{}; }
};

}  // namespace game
