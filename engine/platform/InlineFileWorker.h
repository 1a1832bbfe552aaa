#pragma once

#include "engine/platform/FileWorker.h"

namespace engine {

// File work done on the spot, on the caller's thread: for a device without threads (the
// browser) and for tests that want every step in order. Each piece runs, and then its `then`,
// before Post returns.
class InlineFileWorker : public FileWorker {
 public:
  void Post(Task work, Task then) override;
  bool Collect() override { return true; }
  void Finish() override {}
};

}  // namespace engine
