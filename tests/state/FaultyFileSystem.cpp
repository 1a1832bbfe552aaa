/*
 * Keeps two views of one disk: what the running process sees (names_ and each inode's data) and
 * what would survive a power cut (namesOnDisk_ and onDisk). A changing call first goes through
 * Step, which logs it and may make it fail. Changes to names are then applied to the live view at
 * once and queued in pending_, from where SyncDirectory or PowerCut replays them onto the disk
 * view. Names point to inode numbers, so two names can share one file's contents.
 */
#include "tests/state/FaultyFileSystem.h"

namespace game {

// Steps are counted over the whole trace, so a step number has to include the calls already made.
// The partial mark matters for writes alone, as no other call asks Step for it.
void FaultyFileSystem::FailStep(int step, bool partialWrite) {
  failing_.insert(step);
  if (partialWrite) {
    partial_.insert(step);
  }
}

void FaultyFileSystem::DieAtStep(int step) {
  dieAt_ = step;
}

void FaultyFileSystem::FailEvery(const std::string& kind, std::string reason) {
  failingKinds_[kind] = std::move(reason);
}

void FaultyFileSystem::FailReading(const std::string& path) {
  unreadable_.insert(path);
}

// The trace stays, so step numbers go on from where they were.
void FaultyFileSystem::ClearFaults() {
  failing_.clear();
  partial_.clear();
  dieAt_ = -1;
  failingKinds_.clear();
  unreadable_.clear();
}

std::optional<engine::FileSystem::Status> FaultyFileSystem::Step(const std::string& kind,
                                                                 bool* partial) {
  // Taken before the push, so the first step is 0. Failed steps are logged too and use up a
  // number.
  int step = Steps();
  trace_.push_back(kind);
  if (dieAt_ >= 0 && step >= dieAt_) {
    return Status::Failed("the process died at step " + std::to_string(dieAt_));
  }
  if (failingKinds_.count(kind)) {
    return Status::Failed(failingKinds_.at(kind));
  }
  // This comes after death and failing kinds, so a write stopped by either of those leaves no
  // partial bytes even if its step was marked for them.
  if (failing_.count(step)) {
    if (partial != nullptr) {
      *partial = partial_.count(step) > 0;
    }
    return Status::Failed("step " + std::to_string(step) + " (" + kind + ") failed");
  }
  return std::nullopt;
}

// "save/a.data" gives "save"; both "a.data" and "/a.data" give "", which is in directories_ from
// the start.
std::string FaultyFileSystem::Parent(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Uses the inode recorded in the change instead of looking the old name up, so a replay also works
// on a map that never held that name.
void FaultyFileSystem::Apply(const Change& change, std::map<std::string, int>& names) {
  switch (change.kind) {
    case Change::Kind::Link:
      names[change.path] = change.inode;
      break;
    case Change::Kind::Rename:
      names[change.to] = change.inode;
      names.erase(change.path);
      break;
    case Change::Kind::Unlink:
      names.erase(change.path);
      break;
  }
}

bool FaultyFileSystem::DirectoryExists(const std::string& path) const {
  return directories_.count(path) > 0;
}

void FaultyFileSystem::PowerCut(size_t keptChanges) {
  // With a link of a.tmp and its rename to a pending, keeping 1 leaves a.tmp and no a; a count
  // beyond the queue keeps everything.
  for (size_t i = 0; i < keptChanges && i < pending_.size(); ++i) {
    Apply(pending_[i], namesOnDisk_);
  }
  pending_.clear();
  names_ = namesOnDisk_;
  // A file whose name survived but which was never synced comes back empty.
  for (auto& [id, inode] : inodes_) {
    inode.data = inode.onDisk;
  }
  handles_.clear();
  trace_.clear();
  ClearFaults();
}

// Takes no step and makes a new inode, so another name linked to the old file keeps the old
// contents.
void FaultyFileSystem::PutFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  int id = nextInode_++;
  inodes_[id] = {bytes, bytes};
  names_[path] = id;
  namesOnDisk_[path] = id;
  directories_.insert(Parent(path));
}

std::optional<std::vector<uint8_t>> FaultyFileSystem::FileAt(const std::string& path) const {
  auto found = names_.find(path);
  if (found == names_.end()) {
    return std::nullopt;
  }
  return inodes_.at(found->second).data;
}

std::vector<std::string> FaultyFileSystem::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, inode] : names_)
    paths.push_back(path);
  return paths;
}

engine::FileSystem::Status FaultyFileSystem::CreateTruncate(const std::string& path, Handle& file) {
  if (auto failed = Step("create")) {
    return *failed;
  }
  if (!DirectoryExists(Parent(path))) {
    return Status::Failed("no directory for " + path);
  }
  auto found = names_.find(path);
  int id = 0;
  if (found != names_.end()) {
    id = found->second;
    // Clears the live contents alone: until a Sync, a power cut brings the old bytes back. Other
    // names of the same inode see the file emptied as well.
    inodes_[id].data.clear();
  } else {
    id = nextInode_++;
    inodes_[id] = {};
    names_[path] = id;
    pending_.push_back({Change::Kind::Link, path, "", id});
  }
  file = nextHandle_++;
  handles_[file] = id;
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::Write(Handle file, std::span<const uint8_t> bytes) {
  bool partial = false;
  if (auto failed = Step("write", &partial)) {
    if (partial && handles_.count(file)) {
      std::vector<uint8_t>& data = inodes_[handles_.at(file)].data;
      // Half is rounded down: of 5 bytes, 2 are written.
      data.insert(data.end(), bytes.begin(), bytes.begin() + bytes.size() / 2);
    }
    return *failed;
  }
  if (!handles_.count(file)) {
    return Status::Failed("no such open file");
  }
  std::vector<uint8_t>& data = inodes_[handles_.at(file)].data;
  data.insert(data.end(), bytes.begin(), bytes.end());
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::Sync(Handle file) {
  if (auto failed = Step("sync")) {
    return *failed;
  }
  if (!handles_.count(file)) {
    return Status::Failed("no such open file");
  }
  // Saves the contents, not the name: a new file also needs SyncDirectory, or a power cut loses
  // it.
  Inode& inode = inodes_[handles_.at(file)];
  inode.onDisk = inode.data;
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::Close(Handle file) {
  // Like POSIX close, the handle is gone even when the close reports a failure.
  bool known = handles_.erase(file) > 0;
  if (auto failed = Step("close")) {
    return *failed;
  }
  return known ? Status::Ok() : Status::Failed("no such open file");
}

engine::FileSystem::Status FaultyFileSystem::Rename(const std::string& from,
                                                    const std::string& to) {
  if (auto failed = Step("rename")) {
    return *failed;
  }
  auto found = names_.find(from);
  if (found == names_.end()) {
    return Status::Failed("no file " + from);
  }
  auto target = names_.find(to);
  if (target != names_.end() && target->second == found->second) {
    return Status::Ok();  // two names of one file: POSIX leaves both
  }
  // A replaced target loses its name but its inode stays in inodes_, because namesOnDisk_ may
  // still point to it.
  Change change{Change::Kind::Rename, from, to, found->second};
  Apply(change, names_);
  pending_.push_back(change);
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::Link(const std::string& from, const std::string& to) {
  if (auto failed = Step("link")) {
    return *failed;
  }
  // Tested before the paths, so the answer is Unsupported even when the source is missing or the
  // target exists.
  if (!hardLinks_) {
    return Status::Unsupported("this device has no hard links");
  }
  auto found = names_.find(from);
  if (found == names_.end()) {
    return Status::Failed("no file " + from);
  }
  // Unlike Rename, a link never replaces an existing name.
  if (names_.count(to)) {
    return Status::Failed(to + " exists");
  }
  Change change{Change::Kind::Link, to, "", found->second};
  Apply(change, names_);
  pending_.push_back(change);
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::SyncDirectory(const std::string& directory) {
  if (auto failed = Step("sync directory")) {
    return *failed;
  }
  // Changes filed under other directories stay queued in their old order, which a later replay
  // depends on.
  std::vector<Change> rest;
  for (const Change& change : pending_) {
    if (Parent(change.path) == directory) {
      Apply(change, namesOnDisk_);
    } else {
      rest.push_back(change);
    }
  }
  pending_ = rest;
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::ReadFile(const std::string& path, size_t maxBytes,
                                                      std::vector<uint8_t>& bytes) {
  if (unreadable_.count(path)) {
    return Status::Failed("permission denied reading " + path);
  }
  auto found = names_.find(path);
  if (found == names_.end()) {
    return Status::Failed("no file " + path);
  }
  const std::vector<uint8_t>& data = inodes_.at(found->second).data;
  // A file of exactly maxBytes is still read. On each failure the caller's bytes are left as they
  // were.
  if (data.size() > maxBytes) {
    return Status::Failed(path + " is larger than " + std::to_string(maxBytes) + " bytes");
  }
  bytes = data;
  return Status::Ok();
}

bool FaultyFileSystem::Exists(const std::string& path) {
  return names_.count(path) > 0 || DirectoryExists(path);
}

engine::FileSystem::Status FaultyFileSystem::Remove(const std::string& path) {
  if (auto failed = Step("remove")) {
    return *failed;
  }
  auto found = names_.find(path);
  if (found == names_.end()) {
    return Status::Failed("no file " + path);
  }
  // Just the name goes: an open handle or a second link still reaches the contents.
  Change change{Change::Kind::Unlink, path, "", found->second};
  Apply(change, names_);
  pending_.push_back(change);
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::ListDirectory(const std::string& directory,
                                                           std::vector<std::string>& names) {
  names.clear();
  for (const auto& [path, inode] : names_) {
    // Takes direct children alone: "save/old/x" has the parent "save/old", so listing "save" skips
    // it.
    if (Parent(path) == directory) {
      names.push_back(path.substr(directory.size() + 1));
    }
  }
  return Status::Ok();
}

engine::FileSystem::Status FaultyFileSystem::MakeDirectories(const std::string& path) {
  if (auto failed = Step("make directories")) {
    return *failed;
  }
  // "/a/b" adds "/a/b" and "/a", then stops at "". Directories don't pass through pending_, so
  // they survive a power cut without a sync.
  for (std::string part = path; !part.empty(); part = Parent(part)) {
    directories_.insert(part);
  }
  return Status::Ok();
}

}  // namespace game
