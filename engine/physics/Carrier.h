#pragma once

#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"

namespace engine {

// A conveyor belt as scene content: a mover with the right tag that is put down inside the
// belt's catch area goes straight onto the belt and rides it to the end of its path. The path
// and the catch area are in the belt's own coordinates; speed is in design units per game
// second.
class Carrier : public Behaviour {
 public:
  std::vector<Vec2> path;
  float speed = 300;
  Vec2 catchCenter;
  Vec2 catchSize{0, 0};
  std::string tag;

  void Bind(Binder& binder) override;
  void Awake() override;
  void OnDestroy() override;

  // Whether the mover, now at `world`, lies in this carrier's catch area.
  bool Catches(const Node& mover, Vec2 world) const;
  // The screen route from the point to the nearest point of the belt, then along it, written
  // over `route` (a mover's own list, which keeps its room from trip to trip).
  void RouteFrom(Vec2 world, std::vector<Vec2>& route) const;

 private:
  // The path's points on screen, kept with the belt's place and the points they were worked
  // out from: a belt that has not moved gives every shoe the same points again.
  const std::vector<Vec2>& WorldPath() const;

  mutable std::vector<Vec2> worldPath_;
  mutable std::vector<Vec2> worldPathFrom_;
  mutable Node::WorldPlace worldPathPlace_;
  mutable bool worldPathKnown_ = false;
};

}  // namespace engine
