/*
 * Runs both tasks before returning; an empty one is skipped.
 */
#include "engine/platform/InlineFileWorker.h"

namespace engine {

void InlineFileWorker::Post(Task work, Task then) {
  if (work) work();
  if (then) then();
}

}  // namespace engine
