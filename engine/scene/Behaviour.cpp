#include "engine/scene/Behaviour.h"

namespace engine {

Behaviour::~Behaviour() = default;

}  // namespace engine
