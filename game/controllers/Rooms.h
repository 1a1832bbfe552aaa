#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/views/DoorView.h"

namespace engine {
class Node;
}

namespace game {

class OutsideLinks;
class StaticUI;

// The eight rooms of the factory: shows the current one, and runs its door (bought in the door
// window, then walked through into the next room), the trophy of the room before and the poster
// beside the door.
class Rooms : public engine::Behaviour {
 public:
  static Rooms*& Instance;
  // The preference that says the rate poster has been used.
  static constexpr const char* rateAppKey = "rateApp";

  // The room views, by room id.
  std::vector<engine::Node*> rooms;
  // The current room's trophies, one for each room before it (entry k for room k).
  std::vector<engine::Node*> trophies;
  DoorView door;
  engine::Node* doorWindow = nullptr;
  engine::Node* buyBtn = nullptr;
  engine::Node* loader = nullptr;
  StaticUI* staticUI = nullptr;
  OutsideLinks* outsideLinks = nullptr;

  void Bind(engine::Binder& binder) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The view of the current room.
  engine::Node* CurrentRoom() const;

  void ShowDoorWindow();
  void UnlockDoor();
  engine::Routine ChangeRoom();
  void PosterQuorvel();
  void PosterBrannick();
  void PosterRate();

  // The move to the next room has begun (the door is opening); it ends with the scene.
  bool Moving() const { return moving_; }

 private:
  void SetUpDoor();
  void ShowTrophy();
  void ChoosePoster();
  void ShowHalfOpen();
  void RefreshDoorWindow();

  bool moving_ = false;
};

}  // namespace game
