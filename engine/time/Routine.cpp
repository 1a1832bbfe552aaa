/*
 * Hands each wait to the scheduler named in the coroutine's promise, and destroys a frame still
 * held when its Routine dies or is overwritten.
 */
#include "engine/time/Routine.h"

#include "engine/time/Scheduler.h"

namespace engine {

void Routine::Awaiter::await_suspend(Handle handle) const {
  handle.promise().scheduler->Suspend(handle.promise().id, kind, seconds);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
