/*
 * Sends movers along paths and tells trigger areas when one enters. A trip begins in StartTravel,
 * or in ResolvePlacements when a carrier catches a mover that was put down; both end in
 * BeginTravel, which measures the path and plans the first entry. ScheduleNextEntry keeps one
 * deadline per traveller, for the earliest area still ahead, and Enter reports it and plans the
 * next. The lists of active areas are rebuilt lazily, so whatever changes an area must clear
 * activeKnown_.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/Engine.h"
#include "engine/physics/Carrier.h"
#include "engine/physics/Mover.h"
#include "engine/physics/Trigger.h"

namespace engine {

namespace {

// The part [from, to] of the segment a -> b (as fractions 0..1) that lies in the rectangle;
// false when none does.
bool SegmentInRect(Vec2 a, Vec2 b, const Rect& rect, double& from, double& to) {
  // Narrows the range 0..1 one axis at a time to the part between the rectangle's two sides. From
  // (0,0) to (100,0) with a rectangle spanning x 25..75 and y -10..10, x leaves 0.25..0.75 and y
  // changes nothing.
  from = 0;
  to = 1;
  const double start[2] = {a.x, a.y};
  const double delta[2] = {static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y};
  const double low[2] = {rect.Left(), rect.Top()};
  const double high[2] = {rect.Right(), rect.Bottom()};
  for (int axis = 0; axis < 2; ++axis) {
    // A segment that does not move on this axis would divide by zero below; it is either outside
    // the band for its whole length or not limited by it.
    if (delta[axis] == 0) {
      if (start[axis] < low[axis] || start[axis] > high[axis]) return false;
      continue;
    }
    double t1 = (low[axis] - start[axis]) / delta[axis];
    double t2 = (high[axis] - start[axis]) / delta[axis];
    if (t1 > t2) std::swap(t1, t2);
    from = std::max(from, t1);
    to = std::min(to, t2);
    if (from > to) return false;
  }
  return true;
}

template <class T>
void EraseValue(std::vector<T>& values, const T& value) {
  values.erase(std::remove(values.begin(), values.end(), value), values.end());
}

}  // namespace

void PhysicsWorld::AddCarrier(Carrier* carrier) {
  carriers_.push_back(carrier);
  carrier->GetNode().physicsArea_ = true;
  activeKnown_ = false;
}

void PhysicsWorld::RemoveCarrier(Carrier* carrier) {
  EraseValue(carriers_, carrier);
  activeKnown_ = false;
}

void PhysicsWorld::AddTrigger(Node& node) {
  triggers_.push_back(&node);
  node.physicsArea_ = true;
  activeKnown_ = false;
}

// Both lists keep the order of registration, which decides which carrier catches first and which
// area wins a tie.
void PhysicsWorld::KnowActive() {
  if (activeKnown_) return;
  activeCarriers_.clear();
  for (Carrier* carrier : carriers_) {
    if (carrier->GetNode().ActiveInHierarchy()) activeCarriers_.push_back(carrier);
  }
  activeTriggers_.clear();
  for (Node* trigger : triggers_) {
    if (trigger->ActiveInHierarchy()) activeTriggers_.push_back(trigger);
  }
  activeKnown_ = true;
}

void PhysicsWorld::MoverPlaced(Node& mover) {
  // A mover placed several times before the next ResolvePlacements is looked at once, at its final
  // position.
  if (std::find(placed_.begin(), placed_.end(), &mover) == placed_.end()) {
    placed_.push_back(&mover);
  }
}

void PhysicsWorld::ResolvePlacements() {
  if (placed_.empty()) return;
  // The swap leaves placed_ empty, so a placement reported during the loop waits for the next call
  // and cannot disturb the iteration.
  resolving_.swap(placed_);
  KnowActive();
  for (Node* node : resolving_) {
    if (!node->ActiveInHierarchy()) continue;
    Vec2 world = node->WorldPosition();
    for (Carrier* carrier : activeCarriers_) {
      if (!carrier->Catches(*node, world)) continue;
      // The old trip has to end before its path is overwritten: BeginTravel adds the node to
      // travelling_ and would otherwise list it twice.
      StopTravel(*node);
      Mover& mover = node->AddMover();
      carrier->RouteFrom(world, mover.path);
      BeginTravel(*node, carrier->speed);
      // The first active carrier that catches the mover takes it, even where catch areas overlap.
      break;
    }
  }
  resolving_.clear();
}

void PhysicsWorld::StartTravel(Node& node, std::vector<Vec2> path, float speed) {
  StopTravel(node);
  node.AddMover().path = std::move(path);
  BeginTravel(node, speed);
}

void PhysicsWorld::BeginTravel(Node& node, float speed) {
  Mover& mover = *node.GetMover();
  // Running totals, one per path point: (0,0), (30,40), (30,100) give 0, 50, 110. PositionAt and
  // ScheduleNextEntry index both lists together, so they must stay equally long.
  mover.distances.assign(1, 0.0);
  for (size_t i = 1; i < mover.path.size(); ++i) {
    Vec2 d = mover.path[i] - mover.path[i - 1];
    mover.distances.push_back(mover.distances.back() + std::hypot(double(d.x), double(d.y)));
  }
  // The box around every point of the path: an area wholly to one side of it is one no
  // segment reaches, however often the next entry is looked for on this trip.
  Vec2 low = mover.path.empty() ? Vec2{} : mover.path.front();
  Vec2 high = low;
  for (Vec2 point : mover.path) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  mover.pathLow = low;
  mover.pathHigh = high;
  mover.startTime = engine_.GetScheduler().GameTime();
  mover.speed = speed;
  mover.travelling = true;
  // A new trip may enter areas that the last one already entered.
  mover.inside.clear();
  mover.travelSlot = travelling_.size();
  travelling_.push_back(&node);
  ScheduleNextEntry(node);
}

void PhysicsWorld::StopTravel(Node& node) {
  Mover* mover = node.GetMover();
  if (!mover || !mover->travelling) return;
  engine_.GetScheduler().Stop(mover->nextEntry);
  mover->nextEntry = {};
  mover->heading = nullptr;
  mover->travelling = false;
  // The last traveller takes the leaver's slot.
  Node* last = travelling_.back();
  // This also holds when the leaver is itself last: it is written over itself and then popped.
  travelling_[mover->travelSlot] = last;
  last->GetMover()->travelSlot = mover->travelSlot;
  travelling_.pop_back();
}

// Plans from the current game time and overwrites nextEntry without stopping it, so a caller must
// have stopped or used up the old entry first.
void PhysicsWorld::ScheduleNextEntry(Node& node) {
  Mover& mover = *node.GetMover();
  double now = engine_.GetScheduler().GameTime();
  double best = std::numeric_limits<double>::infinity();
  Node* bestTrigger = nullptr;
  Vec2 half = mover.size * 0.5f;
  const Vec2 low = mover.pathLow;
  const Vec2 high = mover.pathHigh;
  KnowActive();
  for (Node* trigger : activeTriggers_) {
    if (trigger == &node || !trigger->ActiveInHierarchy() || mover.HasEntered(trigger)) {
      continue;
    }
    Node::WorldPlace place = trigger->World();
    Rect area{place.position, trigger->GetTrigger()->size};
    Vec2 scale = place.scale;
    // Growing the area by half the mover's size on each side lets the mover be treated as a point:
    // a 100-wide area at scale 1 and a 40-wide mover give 140. The absolute value keeps a mirrored
    // area's size positive.
    area.size = {area.size.x * std::fabs(scale.x) + half.x * 2,
                 area.size.y * std::fabs(scale.y) + half.y * 2};
    if (area.Right() < low.x || area.Left() > high.x || area.Bottom() < low.y ||
        area.Top() > high.y) {
      continue;
    }
    for (size_t i = 1; i < mover.path.size(); ++i) {
      double from = 0;
      double to = 0;
      if (!SegmentInRect(mover.path[i - 1], mover.path[i], area, from, to)) continue;
      double span = mover.distances[i] - mover.distances[i - 1];
      double enter = mover.startTime + (mover.distances[i - 1] + span * from) / mover.speed;
      double leave = mover.startTime + (mover.distances[i - 1] + span * to) / mover.speed;
      // This crossing is already over; a later segment may still come back into the area.
      if (leave < now) continue;
      // A mover that is already inside, such as one that set off there, enters at once rather than
      // at a moment in the past.
      enter = std::max(enter, now);
      // On a tie the area registered first wins; the other is found when Enter plans again.
      if (enter < best) {
        best = enter;
        bestTrigger = trigger;
      }
      // Segments are tried in travel order, so the first crossing not yet over is the earliest for
      // this area.
      break;
    }
  }
  // The area rides in the mover, so the action is small enough to be kept without allocating.
  mover.heading = bestTrigger;
  if (!bestTrigger) return;
  Node* moverNode = &node;
  mover.nextEntry =
      engine_.GetScheduler().AtGameTime(best, [this, moverNode] { Enter(moverNode); });
}

void PhysicsWorld::Enter(Node* node) {
  Mover& mover = *node->GetMover();
  Node* trigger = mover.heading;
  mover.nextEntry = {};
  mover.heading = nullptr;
  // Recorded before planning again: the mover is still inside the area, which would otherwise be
  // picked again for this same moment.
  mover.inside.push_back(trigger);
  // The node still stands where it was last sampled, so it is moved to the exact entry point
  // before the behaviours see it.
  PlaceAt(*node, mover.PositionAt(engine_.GetScheduler().GameTime()));
  if (trigger->ActiveInHierarchy()) {
    for (const auto& behaviour : trigger->Behaviours()) {
      // Checked before each behaviour, because the one before may have hidden the mover or ended
      // its trip.
      if (!node->ActiveInHierarchy() || !mover.travelling) break;
      behaviour->OnTriggerEnter(*node);
    }
  }
  if (mover.travelling && node->ActiveInHierarchy()) ScheduleNextEntry(*node);
}

void PhysicsWorld::PlaceAt(Node& node, Vec2 world) {
  Node* parent = node.Parent();
  Vec2 local = parent ? parent->WorldToLocal(world) : world;
  // Moving by the path is not a placement by the game.
  node.position_ = local;
  node.Moved();
}

void PhysicsWorld::SyncPositions() {
  // Past the end of the path PositionAt gives the last point, so a mover rests there and stays in
  // the list until StopTravel.
  double now = engine_.GetScheduler().GameTime();
  for (Node* node : travelling_)
    PlaceAt(*node, node->GetMover()->PositionAt(now));
}

void PhysicsWorld::Forget(Node& node) {
  // Comes first, so that the node is no longer among the travellers planned again below.
  StopTravel(node);
  EraseValue(placed_, &node);
  if (node.GetTrigger()) {
    EraseValue(triggers_, &node);
    activeKnown_ = false;
    // A mover heading for this area must look for its next one instead. All of them look
    // again, in the order of their addresses, as they always have: the new entries' order
    // decides which of two movers due at one moment goes first.
    std::vector<Node*> movers = travelling_;
    // Only the copy is sorted; reordering travelling_ itself would break each mover's travelSlot.
    std::sort(movers.begin(), movers.end(), std::less<Node*>());
    for (Node* mover : movers) {
      engine_.GetScheduler().Stop(mover->GetMover()->nextEntry);
      ScheduleNextEntry(*mover);
    }
  }
  for (const auto& behaviour : node.Behaviours()) {
    if (auto* carrier = dynamic_cast<Carrier*>(behaviour.get())) RemoveCarrier(carrier);
  }
}

}  // namespace engine
