#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {

// Makes behaviours by the type names the scene content uses.
class BehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;

  // The engine's own behaviours (conveyor carriers) are always known.
  BehaviourRegistry();

  void Register(const std::string& type, Factory factory);
  template <class T>
  void Register(const std::string& type) {
    Register(type, [] { return std::make_unique<T>(); });
  }
  // Nothing when the type is unknown.
  std::unique_ptr<Behaviour> Create(const std::string& type) const;
  bool Knows(const std::string& type) const { return factories_.count(type) != 0; }

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace engine
