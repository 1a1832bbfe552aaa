#include "engine/backends/posix/ThreadFileWorker.h"

#include <system_error>
#include <utility>

namespace engine {

ThreadFileWorker::~ThreadFileWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

bool ThreadFileWorker::Started() {
  if (thread_.joinable()) return true;
  if (noThreads_) return false;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // A build without threads (or none to spare): the work is done on the spot instead.
    noThreads_ = true;
    return false;
  }
  return true;
}

void ThreadFileWorker::Post(Task work, Task then) {
  if (!Started()) {
    if (work) work();
    if (then) then();
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Work still waiting is dropped: the newer work writes the same files.
    waiting_ = Piece{std::move(work), std::move(then)};
    busy_.store(true, std::memory_order_relaxed);
  }
  wake_.notify_one();
}

void ThreadFileWorker::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return waiting_.has_value() || stopping_; });
    if (!waiting_) return;
    Piece piece = std::move(*waiting_);
    waiting_.reset();
    running_ = true;
    lock.unlock();
    if (piece.work) piece.work();
    lock.lock();
    running_ = false;
    if (piece.then) {
      finished_.push_back(std::move(piece.then));
      anyFinished_.store(true, std::memory_order_release);
    }
    if (!waiting_) {
      busy_.store(false, std::memory_order_release);
      idle_.notify_all();
    }
  }
}

bool ThreadFileWorker::Collect() {
  // Read first: once the thread has run out of work, every `then` it left is in `finished_`.
  bool idle = !busy_.load(std::memory_order_acquire);
  if (anyFinished_.load(std::memory_order_acquire)) {
    std::vector<Task> thens;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      thens.swap(finished_);
      anyFinished_.store(false, std::memory_order_relaxed);
    }
    for (Task& then : thens)
      then();
  }
  return idle;
}

void ThreadFileWorker::Finish() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !running_; });
  }
  Collect();
}

}  // namespace engine
