/*
 * Builds crash-safe file replacement from single FileSystem steps. Replace has WriteSynced put the
 * full contents under a temporary name, then renames that over the real one, so the old file is
 * untouched until the new bytes are flushed. Duplicate is separate and uses WriteSynced only when
 * hard links are unsupported.
 */
#include "engine/platform/DurableFile.h"

#include <vector>

namespace engine {

FileSystem::Status DurableFile::WriteSynced(FileSystem& files, const std::string& path,
                                            std::span<const uint8_t> bytes) {
  // A leftover file of this name may be a second name of a good file, or a link to anywhere:
  // emptying it in place would empty that file too, or write where the link leads.
  if (files.Exists(path)) {
    FileSystem::Status removed = files.Remove(path);
    if (!removed.ok) {
      return removed;
    }
  }
  FileSystem::Handle file = -1;
  FileSystem::Status status = files.CreateTruncate(path, file);
  if (!status.ok) {
    return status;
  }
  status = files.Write(file, bytes);
  if (status.ok) {
    status = files.Sync(file);
  }
  // The file is closed even after a failed write or sync, and the first error is the one reported;
  // a failed close alone still counts as failure.
  FileSystem::Status closed = files.Close(file);
  if (status.ok) {
    status = closed;
  }
  if (!status.ok) {
    files.Remove(path);
  }
  return status;
}

FileSystem::Status DurableFile::Duplicate(FileSystem& files, const std::string& from,
                                          const std::string& to, size_t maxBytes) {
  if (files.Exists(to)) {
    FileSystem::Status removed = files.Remove(to);
    if (!removed.ok) {
      return removed;
    }
  }
  FileSystem::Status status = files.Link(from, to);
  // Only a missing link feature leads to the copy; success and any other failure are returned as
  // they are.
  if (!status.unsupported) {
    return status;
  }
  std::vector<uint8_t> bytes;
  status = files.ReadFile(from, maxBytes, bytes);
  if (!status.ok) {
    return FileSystem::Status::Unsupported("could not copy " + from + ": " + status.error);
  }
  return WriteSynced(files, to, bytes);
}

FileSystem::Status DurableFile::Replace(FileSystem& files, const std::string& directory,
                                        const std::string& name, std::span<const uint8_t> bytes) {
  std::string path = directory + "/" + name;
  std::string temporary = path + ".tmp";
  FileSystem::Status status = WriteSynced(files, temporary, bytes);
  if (!status.ok) {
    return status;
  }
  status = files.Rename(temporary, path);
  if (!status.ok) {
    files.Remove(temporary);
    return status;
  }
  // The rename is durable only once the directory is flushed, so a failure here is reported
  // although the name already leads to the new file.
  return files.SyncDirectory(directory);
}

}  // namespace engine
