#pragma once

#include <memory>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {

// A picture the resources know by path; the name is the file name without its extension.
struct SpriteAsset {
  std::string name;
  std::string path;  // resource path, e.g. "Shoes/Room0/shoe4"
  Vec2 size;         // natural size in design units
};

using Sprite = std::shared_ptr<const SpriteAsset>;

}  // namespace engine
