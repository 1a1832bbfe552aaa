#include "engine/platform/DurableFile.h"

namespace engine {

FileSystem::Status DurableFile::WriteSynced(FileSystem& files, const std::string& path,
                                            std::span<const uint8_t> bytes) {
  FileSystem::Handle file = -1;
  FileSystem::Status status = files.CreateTruncate(path, file);
  if (!status.ok) {
    return status;
  }
  status = files.Write(file, bytes);
  if (status.ok) {
    status = files.Sync(file);
  }
  FileSystem::Status closed = files.Close(file);
  if (status.ok) {
    status = closed;
  }
  if (!status.ok) {
    files.Remove(path);
  }
  return status;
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
  return files.SyncDirectory(directory);
}

}  // namespace engine
