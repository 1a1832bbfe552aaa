#include "engine/backends/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Reads errno, so it must run straight after the failed call, before another call can overwrite
// it.
FileSystem::Status Failure(const std::string& what, const std::string& path) {
  return FileSystem::Status::Failed("could not " + what + " " + path + ": " + std::strerror(errno));
}

FileSystem::Status Failure(const std::string& what, int fd) {
  return Failure(what, "file " + std::to_string(fd));
}

// Opens the file itself, never through a link (O_NOFOLLOW: a link gives ELOOP), so a link
// planted in the data directory cannot send a write or a read outside it. O_NONBLOCK keeps a
// pipe or device under the name from hanging the open; anything but a plain file is refused.
FileSystem::Status OpenPlainFile(const std::string& path, int flags, const std::string& what,
                                 int& fd) {
  fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    return Failure(what, path);
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    fd = -1;
    return FileSystem::Status::Failed("could not " + what + " " + path + ": not a plain file");
  }
  // Plain files never wait; the flag only guarded the open.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return FileSystem::Status::Ok();
}

}  // namespace

FileSystem::Status PosixFileSystem::CreateTruncate(const std::string& path, Handle& file) {
  int fd = -1;
  Status status = OpenPlainFile(path, O_WRONLY | O_CREAT | O_TRUNC, "create", fd);
  if (status.ok) {
    file = fd;
  }
  return status;
}

FileSystem::Status PosixFileSystem::Write(Handle file, std::span<const uint8_t> bytes) {
  size_t done = 0;
  // One write may accept only part of the bytes: if 4096 of 10000 go through, the next round
  // offers the remaining 5904. An empty span returns Ok without a call.
  while (done < bytes.size()) {
    ssize_t wrote = ::write(file, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) {
      continue;
    }
    if (wrote <= 0) {
      return Failure("write", file);
    }
    done += static_cast<size_t>(wrote);
  }
  return Status::Ok();
}

FileSystem::Status PosixFileSystem::Sync(Handle file) {
  // A successful write may still sit in the kernel's cache; fsync waits until it has been handed
  // to the storage device.
  if (::fsync(file) != 0) {
    return Failure("flush to disk", file);
  }
  return Status::Ok();
}

FileSystem::Status PosixFileSystem::Close(Handle file) {
  // After a failed close the descriptor is gone all the same; retrying could close another.
  if (::close(file) != 0) {
    return Failure("close", file);
  }
  return Status::Ok();
}

FileSystem::Status PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  // An existing file at `to` is replaced in one step, so readers see either the old file or the
  // new one.
  if (::rename(from.c_str(), to.c_str()) != 0) {
    return Failure("rename " + from + " to", to);
  }
  return Status::Ok();
}

FileSystem::Status PosixFileSystem::Link(const std::string& from, const std::string& to) {
  // Flags 0: a link named `from` gets the second name itself; it is never followed.
  if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) == 0) {
    return Status::Ok();
  }
  // Emscripten's file system answers EMLINK to every link, a FAT memory card EPERM, others
  // ENOSYS, EOPNOTSUPP or EXDEV: no second names here, so the caller copies instead.
  if (errno == EMLINK || errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP ||
      errno == EXDEV) {
    return Status::Unsupported("could not link " + from + " as " + to + ": " +
                               std::strerror(errno));
  }
  return Failure("link " + from + " as", to);
}

FileSystem::Status PosixFileSystem::SyncDirectory(const std::string& directory) {
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return Failure("open the directory", directory);
  }
  // The status is built before the descriptor is closed, since close could change errno.
  Status status = ::fsync(fd) == 0 ? Status::Ok() : Failure("flush the directory", directory);
  ::close(fd);
  return status;
}

FileSystem::Status PosixFileSystem::ReadFile(const std::string& path, size_t maxBytes,
                                             std::vector<uint8_t>& bytes) {
  int fd = -1;
  Status opened = OpenPlainFile(path, O_RDONLY, "open", fd);
  if (!opened.ok) {
    return opened;
  }
  bytes.clear();
  uint8_t chunk[4096];
  Status status = Status::Ok();
  for (;;) {
    ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      status = Failure("read", path);
      break;
    }
    if (got == 0) {
      break;
    }
    if (bytes.size() + static_cast<size_t>(got) > maxBytes) {
      status = Status::Failed(path + " is larger than " + std::to_string(maxBytes) + " bytes");
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  ::close(fd);
  return status;
}

bool PosixFileSystem::Exists(const std::string& path) {
  // The name itself: a link counts as there even when it leads nowhere.
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0;
}

FileSystem::Status PosixFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) {
    return Failure("remove", path);
  }
  return Status::Ok();
}

FileSystem::Status PosixFileSystem::ListDirectory(const std::string& directory,
                                                  std::vector<std::string>& names) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) {
    return Failure("list", directory);
  }
  // Cleared once the directory is open. The names then come in whatever order readdir gives,
  // unsorted.
  names.clear();
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") {
      names.push_back(name);
    }
  }
  ::closedir(dir);
  return Status::Ok();
}

FileSystem::Status PosixFileSystem::MakeDirectories(const std::string& path) {
  // Makes each parent before its child: "/a/b" tries "/a", then "/a/b". Starting at 1 skips a
  // leading slash, and the final npos makes substr return the whole path.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    std::string part = path.substr(0, slash);
    if (!part.empty() && ::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
      return Failure("make the directory", part);
    }
    if (slash == std::string::npos) {
      break;
    }
  }
  // EEXIST is also what mkdir reports when a plain file has the name, so only this check proves
  // that the path is a directory. It also rejects an empty path.
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return Status::Failed(path + " is not a directory");
  }
  return Status::Ok();
}

}  // namespace engine
