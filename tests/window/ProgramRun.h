#pragma once

#include <string>

namespace window_test {

// What solemill printed and how it ended.
struct ProgramRun {
  int status = -1;
  std::string output;  // stdout and stderr together

  // Runs the built solemill with the game's content, after the environment settings given
  // ("SDL_VIDEODRIVER=dummy ..."), in a shell.
  static ProgramRun Solemill(const std::string& environment, const std::string& arguments);
  int Lines() const;
};

// A fresh directory that goes away with the object. Pictures go to SOLEMILL_TEST_PICTURES
// instead when it is set, for a person to look at.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  const std::string& Path() const { return path_; }
  std::string Picture(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace window_test
