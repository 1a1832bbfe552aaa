/*
 * Runs the program through a shell, collecting its output and exit code, and manages a temporary
 * directory for the files a test makes.
 */
#include "ProgramRun.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace window_test {

ProgramRun ProgramRun::Solemill(const std::string& environment, const std::string& arguments) {
  std::string command = environment + " '" + SOLEMILL_BINARY + "' --root '" + SOLEMILL_SOURCE_DIR +
                        "' " + arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe))
    run.output.append(buffer, read);
  int status = pclose(pipe);
  // A shell that did not exit normally gives -1, the value a run also keeps when popen fails.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

int ProgramRun::Lines() const {
  return static_cast<int>(std::count(output.begin(), output.end(), '\n'));
}

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "solemill-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so it needs the string's own writable buffer.
  path_ = mkdtemp(pattern.data());
}

ScratchDirectory::~ScratchDirectory() {
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::string ScratchDirectory::Picture(const std::string& name) const {
  const char* keep = std::getenv("SOLEMILL_TEST_PICTURES");
  return (keep && *keep ? std::string(keep) : path_) + "/" + name;
}

}  // namespace window_test
