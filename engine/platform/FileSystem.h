#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The device's files, one step at a time, so that the game can save crash-safely (write a
// new file, flush it to the disk, then rename it into place) and tests can fail any one step.
// Paths are plain strings with '/' between the parts. A file is always the name itself, never
// followed through a (symbolic) link: a link left in the data directory must not send the
// game's reads or writes outside it.
class FileSystem {
 public:
  // What a step did: `ok`, or a plain reason such as "no space left on the device".
  // `unsupported` marks a step this device cannot do at all (nothing was changed).
  struct Status {
    bool ok = true;
    std::string error;
    bool unsupported = false;

    static Status Ok() { return {}; }
    static Status Failed(std::string reason) { return {false, std::move(reason)}; }
    static Status Unsupported(std::string reason) { return {false, std::move(reason), true}; }
  };
  using Handle = int;

  virtual ~FileSystem() = default;

  // Opens a file for writing, creating it or emptying it. A name that is a link, or anything
  // but a plain file, is refused.
  virtual Status CreateTruncate(const std::string& path, Handle& file) = 0;
  // Writes all of `bytes` (or fails; part of them may then be written).
  virtual Status Write(Handle file, std::span<const uint8_t> bytes) = 0;
  // Returns once what was written to the file is on the disk.
  virtual Status Sync(Handle file) = 0;
  virtual Status Close(Handle file) = 0;
  // Moves a file, replacing whatever file `to` named, in one step. When both names are
  // already the same file nothing changes (as POSIX rename does) and `from` stays.
  virtual Status Rename(const std::string& from, const std::string& to) = 0;
  // Gives the file `from` a second name `to`, which must not exist yet (a hard link; a link
  // named `from` gets the second name itself). Devices without hard links (the browser's file
  // system, memory cards) answer Unsupported; DurableFile::Duplicate falls back to a copy there.
  virtual Status Link(const std::string& from, const std::string& to) = 0;
  // Returns once the directory's entries (new files, renames, removals) are on the disk.
  virtual Status SyncDirectory(const std::string& directory) = 0;
  // Reads a whole file of at most `maxBytes` bytes; a longer one is refused, and so is a link
  // or anything but a plain file.
  virtual Status ReadFile(const std::string& path, size_t maxBytes,
                          std::vector<uint8_t>& bytes) = 0;
  // Whether anything has the name: a link counts, even one that leads nowhere.
  virtual bool Exists(const std::string& path) = 0;
  virtual Status Remove(const std::string& path) = 0;
  // The names in a directory (not "." and ".."), in no particular order.
  virtual Status ListDirectory(const std::string& directory, std::vector<std::string>& names) = 0;
  // Makes a directory and any missing parents; an existing one is fine.
  virtual Status MakeDirectories(const std::string& path) = 0;
};

}  // namespace engine
