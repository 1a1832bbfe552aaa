#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The content files of the game (scenes, clips), read once from the content directory.
// "scenes.json" lists the scenes by build index and the clip files:
//
//   {"scenes": ["boot.json", "main.json"], "clips": ["clips.json"]}
class ContentLibrary {
 public:
  explicit ContentLibrary(std::string directory);

  const nlohmann::json& File(const std::string& name);
  int SceneCount();
  // The file of the scene with this build index.
  std::string SceneFile(int index);
  std::vector<std::string> ClipFiles();
  const std::string& Directory() const { return directory_; }

 private:
  const nlohmann::json& Index();

  std::string directory_;
  std::map<std::string, nlohmann::json> files_;
};

}  // namespace engine
