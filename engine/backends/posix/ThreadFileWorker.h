#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/platform/FileWorker.h"

namespace engine {

// File work on a writer thread of its own, so the frame only hands it over. The thread starts
// with the first piece of work; one piece waits at most (the newest), one runs. Collect costs
// one atomic read while nothing has finished. Post, Collect and Finish are called from one
// thread, the frame's.
//
// Going away, it finishes the work already handed over (the last save of a closing app must
// reach the disk) and drops the `then`s not yet collected: Finish first to have them.
class ThreadFileWorker : public FileWorker {
 public:
  ThreadFileWorker() = default;
  ThreadFileWorker(const ThreadFileWorker&) = delete;
  ThreadFileWorker& operator=(const ThreadFileWorker&) = delete;
  ~ThreadFileWorker() override;

  void Post(Task work, Task then) override;
  bool Collect() override;
  void Finish() override;

 private:
  struct Piece {
    Task work;
    Task then;
  };

  void Run();
  // Starts the thread if it has not started; false where the device cannot start one.
  bool Started();

  std::mutex mutex_;
  std::condition_variable wake_;  // the thread waits here for work
  std::condition_variable idle_;  // Finish waits here for the thread to run out of work
  std::optional<Piece> waiting_;
  bool running_ = false;  // a piece is being worked on
  bool stopping_ = false;
  std::vector<Task> finished_;  // the `then`s of work done, oldest first
  // Set by the thread (after `finished_` has grown or the work has run out) for the frame's
  // cheap checks.
  std::atomic<bool> anyFinished_{false};
  std::atomic<bool> busy_{false};
  bool noThreads_ = false;
  std::thread thread_;
};

}  // namespace engine
