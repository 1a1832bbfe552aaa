/*
 * Picks the folder the game is read from and names the default place for its data. Find lists
 * possible roots in order of preference and returns the first that holds content/scenes.json.
 * DefaultDataDirectory only builds a path from the environment and creates nothing.
 */
#include "app/GameRoot.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace app {

namespace {

bool HoldsGame(const std::filesystem::path& root) {
  std::error_code error;
  return std::filesystem::exists(root / "content" / "scenes.json", error);
}

// Whether the program still sits where the build put it.
bool InBuildTree(const std::filesystem::path& program, const std::filesystem::path& built) {
  std::error_code error;
  return std::filesystem::equivalent(program.parent_path(), built, error) && !error;
}

}  // namespace

std::optional<std::string> GameRoot::Find(const std::optional<std::string>& flag) {
  namespace fs = std::filesystem;
  // A given flag is the sole candidate, so a wrong --root yields nullopt and does not fall back to
  // the places below.
  std::vector<fs::path> candidates;
  if (flag) {
    candidates.push_back(*flag);
  } else {
    if (const char* env = std::getenv("SOLEMILL_ROOT")) candidates.push_back(env);
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // /opt/s/bin/solemill gives /opt/s/share/solemill.
    if (!error) candidates.push_back(program.parent_path().parent_path() / "share" / "solemill");
#if defined(SOLEMILL_SOURCE_DIR) && defined(SOLEMILL_PROGRAM_DIR)
    if (!error && InBuildTree(program, SOLEMILL_PROGRAM_DIR))
      candidates.push_back(SOLEMILL_SOURCE_DIR);
#endif
  }
  for (const fs::path& candidate : candidates) {
    if (HoldsGame(candidate)) return candidate.string();
  }
  return std::nullopt;
}

std::string GameRoot::DefaultDataDirectory() {
  // An empty variable counts as unset, here and for HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
    return std::string(data) + "/solemill";
  }
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/solemill";
}

}  // namespace app
