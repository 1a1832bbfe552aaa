/*
 * Turns a belt's path into a route for a mover put down on it. Awake enters the carrier in the
 * physics' list and OnDestroy takes it out. In between, PhysicsWorld::ResolvePlacements asks
 * Catches first and calls RouteFrom only when it agrees; both test the point in the belt's own
 * coordinates.
 */
#include "engine/physics/Carrier.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/content/Binder.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

Vec2 NearestOnSegment(Vec2 p, Vec2 a, Vec2 b, float& distanceSquared) {
  Vec2 ab = b - a;
  float length = ab.x * ab.x + ab.y * ab.y;
  // `length` is the squared length, so no root is needed; when both ends coincide it is 0, and t
  // becomes 0 instead of dividing by it.
  float t = length > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  Vec2 nearest = a + ab * t;
  Vec2 d = p - nearest;
  distanceSquared = d.x * d.x + d.y * d.y;
  return nearest;
}

}  // namespace

void Carrier::Bind(Binder& binder) {
  binder.Points("path", path);
  binder.Value("speed", speed);
  binder.Value("catchCenter", catchCenter);
  binder.Value("catchSize", catchSize);
  binder.Value("tag", tag);
}

void Carrier::Awake() {
  GetEngine().GetPhysics().AddCarrier(this);
}

void Carrier::OnDestroy() {
  GetEngine().GetPhysics().RemoveCarrier(this);
}

bool Carrier::Catches(const Node& mover, Vec2 world) const {
  if (!GetNode().ActiveInHierarchy() || path.empty()) return false;
  if (!tag.empty() && mover.Tag() != tag) return false;
  Vec2 local = GetNode().WorldToLocal(world);
  return Rect{catchCenter, catchSize}.Contains(local);
}

void Carrier::RouteFrom(Vec2 world, std::vector<Vec2>& route) const {
  Vec2 local = GetNode().WorldToLocal(world);
  size_t bestSegment = 0;
  // Needs a path with at least one point, which Catches has checked.
  Vec2 bestPoint = path.front();
  float bestDistance = -1;
  for (size_t i = 1; i < path.size(); ++i) {
    float distance = 0;
    Vec2 point = NearestOnSegment(local, path[i - 1], path[i], distance);
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      bestPoint = point;
      bestSegment = i;
    }
  }
  route.clear();
  route.push_back(world);
  route.push_back(GetNode().LocalToWorld(bestPoint));
  // Goes on from the far end of the nearest segment: for points (0,0), (100,0), (100,100) and a
  // drop at (40,10), the belt part is (40,0), (100,0), (100,100).
  for (size_t i = std::max<size_t>(bestSegment, 1); i < path.size(); ++i) {
    route.push_back(GetNode().LocalToWorld(path[i]));
  }
}

}  // namespace engine
