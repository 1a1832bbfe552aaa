#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/time/Routine.h"

namespace engine {

class Node;

// An object that can travel along a path and enter trigger areas. Its position is a function of
// the game time since it set off, so the moment it enters an area is an exact deadline.
struct Mover {
  Vec2 size{40, 40};

  // Set by the physics while travelling: screen points, the game time it set off, its speed.
  // The lists keep their room from trip to trip, so a pooled shoe sent again allocates nothing.
  std::vector<Vec2> path;
  std::vector<double> distances;  // distance along the path at each point
  Vec2 pathLow;                   // the smallest x and y of the path's points
  Vec2 pathHigh;                  // and the largest
  double startTime = 0;
  float speed = 0;
  bool travelling = false;
  RoutineHandle nextEntry;
  Node* heading = nullptr;          // the area `nextEntry` enters
  std::vector<const Node*> inside;  // the areas it has entered on this trip (a handful)
  size_t travelSlot = 0;            // its place in the physics' list of travellers

  Vec2 PositionAt(double gameTime) const;
  double EndTime() const;
  // Asked of every area at every entry planned: a handful at most, often none.
  bool HasEntered(const Node* area) const {
    return std::find(inside.begin(), inside.end(), area) != inside.end();
  }
};

}  // namespace engine
