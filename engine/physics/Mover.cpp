/*
 * Works out a traveller's place and arrival time from its start time, speed and running path
 * distances, without changing the mover.
 */
#include "engine/physics/Mover.h"

namespace engine {

Vec2 Mover::PositionAt(double gameTime) const {
  if (path.empty()) return {};
  double travelled = (gameTime - startTime) * speed;
  if (travelled <= 0) return path.front();
  for (size_t i = 1; i < path.size(); ++i) {
    if (travelled > distances[i]) continue;
    double span = distances[i] - distances[i - 1];
    // With distances 0, 100, 300 and 200 travelled, the second segment is picked and t is 0.5.
    double t = span > 0 ? (travelled - distances[i - 1]) / span : 1;
    Vec2 a = path[i - 1];
    Vec2 b = path[i];
    return {static_cast<float>(a.x + (b.x - a.x) * t), static_cast<float>(a.y + (b.y - a.y) * t)};
  }
  return path.back();
}

double Mover::EndTime() const {
  if (distances.empty() || speed <= 0) return startTime;
  return startTime + distances.back() / speed;
}

}  // namespace engine
