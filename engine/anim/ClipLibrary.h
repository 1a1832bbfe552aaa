#pragma once

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Every animation clip of the content, by name.
//
//   "Spin": {"length": 1, "loop": true,
//            "tracks": [{"path": "", "prop": "rotation", "keys": [[0, 0], [1, 360]]}]}
class ClipLibrary {
 public:
  // Adds the clips of one content file ({"clips": {...}}); `source` names it in messages.
  void Add(const nlohmann::json& file, const std::string& source);
  std::shared_ptr<const AnimationClip> Find(const std::string& name) const;

 private:
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
