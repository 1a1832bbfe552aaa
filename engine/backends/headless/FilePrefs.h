#pragma once

#include <map>
#include <string>

#include "engine/platform/Prefs.h"

namespace engine {

// Preferences in a small text file in the data directory ("key=value" lines), rewritten whole
// through a temporary file and a rename at every change, so a crash leaves the old or the new
// file and never half of one.
class FilePrefs : public Prefs {
 public:
  explicit FilePrefs(std::string path);

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int fallback) const override;
  void SetInt(const std::string& key, int value) override;

 private:
  void Load();
  void Store() const;

  std::string path_;
  std::map<std::string, int> values_;
};

}  // namespace engine
