#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/platform/FileSystem.h"

namespace engine {

// Writing files so that a crash or a power cut leaves either the old file or the new one.
class DurableFile {
 public:
  // Makes `path` a new file (whatever is already there, a link included, is removed first,
  // never emptied or written through), writes `bytes`, flushes them to the disk and closes
  // the file. On failure the partial file is removed, as far as the device lets us.
  static FileSystem::Status WriteSynced(FileSystem& files, const std::string& path,
                                        std::span<const uint8_t> bytes);

  // Makes `to` a second copy of the file `from` whose bytes are on the disk, leaving `from` as
  // it is: a hard link where the device has them, otherwise a copy of at most `maxBytes`
  // bytes, flushed. A file already named `to` is removed first. The new name reaches the disk
  // with the next directory flush. Unsupported when neither can be done (no hard links, and
  // `from` unreadable or larger than `maxBytes`); nothing is changed then.
  static FileSystem::Status Duplicate(FileSystem& files, const std::string& from,
                                      const std::string& to, size_t maxBytes);

  // Replaces `directory`/`name` with `bytes` in one step: writes "`name`.tmp" beside it, flushes
  // it, renames it over the file and flushes the directory. On failure the old file stays.
  static FileSystem::Status Replace(FileSystem& files, const std::string& directory,
                                    const std::string& name, std::span<const uint8_t> bytes);
};

}  // namespace engine
