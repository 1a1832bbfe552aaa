#pragma once

#include <optional>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

// Screen pictures as PNG files.
class PngFile {
 public:
  // False with the reason when the file cannot be written.
  static bool Save(const Picture& picture, const std::string& file, std::string& error);
  static std::optional<Picture> Load(const std::string& file);
};

}  // namespace engine
