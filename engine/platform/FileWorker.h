#pragma once

#include <functional>

namespace engine {

// File work that a frame should not wait for: writes and flushes to the disk, which on a
// phone's flash can take tens of milliseconds. Work runs one piece at a time, in the order it
// was handed over. Work handed over while earlier work still waits to start takes its place:
// both would write the same files, so only the newest is worth writing, and nothing older is
// ever written after something newer. So one worker serves one set of files (the save).
//
// What the work found comes back through its `then`, which runs on the thread that collects
// (the frame's), never on the worker. Work must not throw.
class FileWorker {
 public:
  using Task = std::function<void()>;

  virtual ~FileWorker() = default;

  // Hands `work` over; once it has run, `then` runs at the next Collect or Finish. Work that
  // is dropped for newer work runs neither.
  virtual void Post(Task work, Task then) = 0;
  // Runs the `then` of every piece of work finished since the last call, in order. Returns
  // whether nothing handed over is left to run. Cheap when nothing has finished.
  virtual bool Collect() = 0;
  // Waits until all work handed over has run, then collects.
  virtual void Finish() = 0;
};

}  // namespace engine
