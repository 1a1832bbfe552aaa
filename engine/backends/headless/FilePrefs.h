#pragma once

#include <map>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/Prefs.h"

namespace engine {

// Preferences in a small text file in the data directory ("key=value" lines), replaced whole
// at every change the crash-safe way (a new file flushed to the disk, renamed over the old
// one), so a crash leaves the old or the new preferences and never half of them.
class FilePrefs : public Prefs {
 public:
  FilePrefs(FileSystem& files, std::string directory, std::string name = "prefs");

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback) const override;
  void SetInt(const std::string& key, int value) override;

 private:
  void Load();
  void Store();

  FileSystem& files_;
  std::string directory_;
  std::string name_;
  std::map<std::string, int> values_;
};

}  // namespace engine
