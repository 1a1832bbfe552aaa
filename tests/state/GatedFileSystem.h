#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/backends/posix/PosixFileSystem.h"

namespace game {

// This machine's files with a gate a test can shut: a file created while it is shut waits at
// the gate until it opens, so a test can hold a save in the middle of its writing while the
// game asks for more. Safe to use from the writer's thread and the test's at once.
class GatedFileSystem : public engine::PosixFileSystem {
 public:
  void Shut();
  void Open();
  // Returns once a step is waiting at the shut gate.
  void WaitUntilHeld();
  // The bytes of every write, in order.
  std::vector<std::vector<uint8_t>> Written();

  Status CreateTruncate(const std::string& path, Handle& file) override;
  Status Write(Handle file, std::span<const uint8_t> bytes) override;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool shut_ = false;
  bool held_ = false;
  std::vector<std::vector<uint8_t>> written_;
};

}  // namespace game
