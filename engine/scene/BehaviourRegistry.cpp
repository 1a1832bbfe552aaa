/*
 * Maps type names to the factories that make behaviours; registering a name again replaces its
 * earlier factory, the built-in Carrier's included.
 */
#include "engine/scene/BehaviourRegistry.h"

#include "engine/physics/Carrier.h"

namespace engine {

BehaviourRegistry::BehaviourRegistry() {
  Register<Carrier>("Carrier");
}

void BehaviourRegistry::Register(const std::string& type, Factory factory) {
  factories_[type] = std::move(factory);
}

std::unique_ptr<Behaviour> BehaviourRegistry::Create(const std::string& type) const {
  auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : it->second();
}

}  // namespace engine
