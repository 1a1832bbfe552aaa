#pragma once

#include <filesystem>
#include <string>

namespace game {

// A fresh directory under the system's temporary directory, removed with everything in it when
// the test is done.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace game
