#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"

namespace engine {

// Sprites from a folder of SVG and PNG files: "Shoes/Room0/shoe4" is Shoes/Room0/shoe4.svg.
// The folder is listed once; pictures are not decoded here (the window host rasterises
// them), only their natural size is read, the first time each is asked for (a start asks
// for a few of hundreds).
class DirectoryResources : public Resources {
 public:
  explicit DirectoryResources(std::string root);

  Sprite Load(const std::string& path) override;
  std::vector<Sprite> LoadAll(const std::string& folder) override;
  const std::string& Root() const { return root_; }
  // The file behind a sprite.
  std::string FileOf(const SpriteAsset& sprite) const;

 private:
  // The sprite of a listed file, made when first asked for.
  Sprite Made(const std::string& path, const std::string& file);

  std::string root_;
  std::map<std::string, Sprite> sprites_;  // by resource path, those asked for
  std::map<std::string, std::string> files_;
};

}  // namespace engine
