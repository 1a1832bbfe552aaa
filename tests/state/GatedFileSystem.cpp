/*
 * Holds file creation at a gate and records what is written, then passes each call on to the real
 * file system. One mutex guards the gate, the held flag and the recorded bytes.
 */
#include "tests/state/GatedFileSystem.h"

namespace game {

void GatedFileSystem::Shut() {
  std::lock_guard<std::mutex> lock(mutex_);
  shut_ = true;
}

void GatedFileSystem::Open() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    shut_ = false;
  }
  changed_.notify_all();
}

void GatedFileSystem::WaitUntilHeld() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The condition is tested before sleeping, so a creation already held is not missed.
  changed_.wait(lock, [this] { return held_; });
}

std::vector<std::vector<uint8_t>> GatedFileSystem::Written() {
  std::lock_guard<std::mutex> lock(mutex_);
  return written_;
}

engine::FileSystem::Status GatedFileSystem::CreateTruncate(const std::string& path, Handle& file) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    held_ = shut_;
    changed_.notify_all();
    // Waiting releases the mutex, so Open can get in.
    changed_.wait(lock, [this] { return !shut_; });
    held_ = false;
  }
  return PosixFileSystem::CreateTruncate(path, file);
}

engine::FileSystem::Status GatedFileSystem::Write(Handle file, std::span<const uint8_t> bytes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Copied before the real write, so a write that then fails is listed too.
    written_.emplace_back(bytes.begin(), bytes.end());
  }
  return PosixFileSystem::Write(file, bytes);
}

}  // namespace game
