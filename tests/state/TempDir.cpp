/*
 * Makes a uniquely named directory with mkdtemp and deletes its whole tree on destruction.
 */
#include "tests/state/TempDir.h"

#include <stdlib.h>

#include <stdexcept>

namespace game {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "solemill-XXXXXX").string();
  // Fills in the X's in place, so pattern then holds the real path.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a temporary directory");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // Taking an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace game
