#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {

class Carrier;
class Engine;
class Node;

// Movers on paths and the trigger areas they enter. Entries are computed from the paths and
// scheduled as exact game-time deadlines, so a shoe reaches its box at the same moment at any
// frame rate; positions on screen are only samples of the paths.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine) : engine_(engine) {}

  void AddCarrier(Carrier* carrier);
  void RemoveCarrier(Carrier* carrier);
  void AddTrigger(Node& node);
  // A trigger area or a belt was shown or hidden: the lists of active ones are made again when
  // next needed.
  void AreaActiveChanged() { activeKnown_ = false; }

  // A mover was put down (moved, activated or re-parented by the game); carriers look at it
  // once the current step is over.
  void MoverPlaced(Node& mover);
  void ResolvePlacements();
  // Sends the mover along a path of screen points from now on.
  void StartTravel(Node& mover, std::vector<Vec2> path, float speed);
  void StopTravel(Node& mover);
  // Moves every travelling object to where its path puts it now.
  void SyncPositions();
  // An object is being destroyed: nothing may refer to it any more.
  void Forget(Node& node);
  size_t TravellingCount() const { return travelling_.size(); }

 private:
  // Sets off along the path already in the mover.
  void BeginTravel(Node& mover, float speed);
  void ScheduleNextEntry(Node& mover);
  void Enter(Node* mover);
  void PlaceAt(Node& mover, Vec2 world);
  // The active belts and areas, in the order they came: only the current room's are looked at.
  void KnowActive();

  Engine& engine_;
  std::vector<Carrier*> carriers_;
  std::vector<Node*> triggers_;
  std::vector<Carrier*> activeCarriers_;
  std::vector<Node*> activeTriggers_;
  bool activeKnown_ = false;
  std::vector<Node*> placed_;
  std::vector<Node*> resolving_;  // the placements being looked at, kept for its room
  // Each traveller knows its slot (Mover::travelSlot), so one leaves the list at once.
  std::vector<Node*> travelling_;
};

}  // namespace engine
