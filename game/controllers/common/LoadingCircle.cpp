/*
 * Turns its node 10 degrees a frame, wrapping at 360, so 355 becomes 5.
 */
#include "game/controllers/common/LoadingCircle.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace game {

void LoadingCircle::Update() {
  engine::Node& node = GetNode();
  node.SetRotation(std::fmod(node.Rotation() + kDegreesPerFrame, 360.0f));
}

}  // namespace game
