#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/platform/FileSystem.h"

namespace engine {

// Writing files so that a crash or a power cut leaves either the old file or the new one.
class DurableFile {
 public:
  // Creates or empties `path`, writes `bytes`, flushes them to the disk and closes the file.
  // On failure the partial file is removed, as far as the device lets us.
  static FileSystem::Status WriteSynced(FileSystem& files, const std::string& path,
                                        std::span<const uint8_t> bytes);

  // Replaces `directory`/`name` with `bytes` in one step: writes "`name`.tmp" beside it, flushes
  // it, renames it over the file and flushes the directory. On failure the old file stays.
  static FileSystem::Status Replace(FileSystem& files, const std::string& directory,
                                    const std::string& name, std::span<const uint8_t> bytes);
};

}  // namespace engine
