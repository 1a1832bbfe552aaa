#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace game {

// An in-memory file system that behaves like a disk with a cache: file contents reach the disk
// at Sync, and new names, renames and removals at SyncDirectory. A power cut throws away what
// has not reached the disk (keeping, if asked, the first few directory changes, as a journal
// may). Any one step can be made to fail, and the process can be made to die at a step.
class FaultyFileSystem : public engine::FileSystem {
 public:
  // Every call that changes something is one step, counted from 0: create, write, sync, close,
  // rename, link, directory sync, remove, make directories. Reads and checks are not steps.
  int Steps() const { return static_cast<int>(trace_.size()); }
  const std::vector<std::string>& Trace() const { return trace_; }

  // That step fails without doing anything (a failed write writes half its bytes first when
  // `partialWrite`).
  void FailStep(int step, bool partialWrite = false);
  // That step and every one after it fail: the process died there.
  void DieAtStep(int step);
  // Every step of this kind ("create", "write", "rename", ...) fails, as with a full disk or a
  // read-only directory.
  void FailEvery(const std::string& kind, std::string reason);
  // Reading this file fails.
  void FailReading(const std::string& path);
  void ClearFaults();
  // Like the browser's file system: every link is refused as unsupported (still one step).
  // A device property, so faults clearing and power cuts keep it.
  void WithoutHardLinks() { hardLinks_ = false; }

  // Directory changes made since the last directory sync.
  size_t UnsyncedDirectoryChanges() const { return pending_.size(); }
  // The device loses power and starts again: unsynced contents are lost, and all directory
  // changes after the first `keptChanges` unsynced ones. Faults and step counts are cleared.
  void PowerCut(size_t keptChanges = 0);

  // For setting up and checking a test: files written straight to the disk, and read back.
  void PutFile(const std::string& path, const std::vector<uint8_t>& bytes);
  std::optional<std::vector<uint8_t>> FileAt(const std::string& path) const;
  std::vector<std::string> Paths() const;

  Status CreateTruncate(const std::string& path, Handle& file) override;
  Status Write(Handle file, std::span<const uint8_t> bytes) override;
  Status Sync(Handle file) override;
  Status Close(Handle file) override;
  Status Rename(const std::string& from, const std::string& to) override;
  Status Link(const std::string& from, const std::string& to) override;
  Status SyncDirectory(const std::string& directory) override;
  Status ReadFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& bytes) override;
  bool Exists(const std::string& path) override;
  Status Remove(const std::string& path) override;
  Status ListDirectory(const std::string& directory, std::vector<std::string>& names) override;
  Status MakeDirectories(const std::string& path) override;

 private:
  struct Inode {
    std::vector<uint8_t> data;
    std::vector<uint8_t> onDisk;
  };
  struct Change {
    enum class Kind { Link, Rename, Unlink } kind;
    std::string path;
    std::string to;
    int inode = 0;
  };

  // Counts a step; gives the failure to return when it is one that fails.
  std::optional<Status> Step(const std::string& kind, bool* partial = nullptr);
  static std::string Parent(const std::string& path);
  static void Apply(const Change& change, std::map<std::string, int>& names);
  bool DirectoryExists(const std::string& path) const;

  std::map<int, Inode> inodes_;
  std::map<std::string, int> names_;
  std::map<std::string, int> namesOnDisk_;
  std::set<std::string> directories_ = {"", "/"};
  std::vector<Change> pending_;
  std::map<Handle, int> handles_;
  int nextInode_ = 1;
  Handle nextHandle_ = 3;

  std::vector<std::string> trace_;
  std::set<int> failing_;
  std::set<int> partial_;
  int dieAt_ = -1;
  std::map<std::string, std::string> failingKinds_;
  std::set<std::string> unreadable_;
  bool hardLinks_ = true;
};

}  // namespace game
