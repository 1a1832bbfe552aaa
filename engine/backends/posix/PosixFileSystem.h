/*
 * Declares a stateless adapter whose handles are raw file descriptors, opened by CreateTruncate
 * and owned by the caller until Close.
 */
#pragma once

#include "engine/platform/FileSystem.h"

namespace engine {

// The file system of a POSIX device (Linux desktops, Android, the browser's emulated one).
class PosixFileSystem : public FileSystem {
 public:
  // `file` is set only on success.
  Status CreateTruncate(const std::string& path, Handle& file) override;
  Status Write(Handle file, std::span<const uint8_t> bytes) override;
  // Needs a handle that is still open, so it goes between the last Write and Close.
  Status Sync(Handle file) override;
  Status Close(Handle file) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Link(const std::string& from, const std::string& to) override;
  Status SyncDirectory(const std::string& directory) override;
  // A file of exactly `maxBytes` is accepted.
  Status ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) override;
  bool Exists(const std::string& path) override;
  Status Remove(const std::string& path) override;
  Status ListDirectory(const std::string& directory, std::vector<std::string>& names) override;
  Status MakeDirectories(const std::string& path) override;
};

}  // namespace engine
