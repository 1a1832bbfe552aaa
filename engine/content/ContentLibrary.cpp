/*
 * Reads JSON files from one directory on first request and keeps the parsed result, so a later
 * request for the same name gets the same object back. The scene and clip queries all go through
 * scenes.json, which is loaded and kept the same way.
 */
#include "engine/content/ContentLibrary.h"

#include <fstream>
#include <sstream>

#include "engine/content/ContentError.h"

namespace engine {

ContentLibrary::ContentLibrary(std::string directory) : directory_(std::move(directory)) {}

const nlohmann::json& ContentLibrary::File(const std::string& name) {
  auto it = files_.find(name);
  if (it != files_.end()) return it->second;
  std::string path = directory_ + "/" + name;
  std::ifstream in(path);
  if (!in) throw ContentError("cannot read content file " + path);
  std::stringstream text;
  text << in.rdbuf();
  // Generated files open with a comment naming the script that wrote them.
  constexpr bool kThrowOnError = true;
  constexpr bool kIgnoreComments = true;
  try {
    // In C++17 the right side runs first, so a parse that throws leaves no empty entry behind. The
    // map does not move its values on insertion, so references handed out earlier stay valid.
    return files_[name] =
               nlohmann::json::parse(text.str(), nullptr, kThrowOnError, kIgnoreComments);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(path + ": " + e.what());
  }
}

const nlohmann::json& ContentLibrary::Index() {
  return File("scenes.json");
}

int ContentLibrary::SceneCount() {
  return static_cast<int>(Index().value("scenes", nlohmann::json::array()).size());
}

std::string ContentLibrary::SceneFile(int index) {
  const nlohmann::json& scenes = Index().at("scenes");
  // With two scenes, 0 and 1 pass; the sign is tested before the cast to size_t.
  if (index < 0 || index >= static_cast<int>(scenes.size())) {
    throw ContentError("no scene with build index " + std::to_string(index));
  }
  return scenes[static_cast<size_t>(index)].get<std::string>();
}

std::vector<std::string> ContentLibrary::ClipFiles() {
  std::vector<std::string> files;
  for (const auto& name : Index().value("clips", nlohmann::json::array())) {
    files.push_back(name.get<std::string>());
  }
  return files;
}

}  // namespace engine
