#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

// Sprites by resource path ("Shoes/Room0/shoe4", "noads") and by folder.
class Resources {
 public:
  virtual ~Resources() = default;
  // Nothing when no sprite has that path.
  virtual Sprite Load(const std::string& path) = 0;
  // Every sprite directly in the folder, in no particular order.
  virtual std::vector<Sprite> LoadAll(const std::string& folder) = 0;
};

}  // namespace engine
