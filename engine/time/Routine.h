#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/time/FramePool.h"

namespace engine {

class Scheduler;

// What a routine can wait for. Game seconds follow the global time scale; real seconds do not.
// A wait of zero or fewer seconds lasts until the next frame, so a loop of empty waits can
// never hold up the frame.
struct WaitGame {
  double seconds = 0;
};
struct WaitReal {
  double seconds = 0;
};
struct NextFrame {};

enum class WaitKind { kGame, kReal, kFrame };

// A timed routine: a C++20 coroutine that the Scheduler resumes when its wait ends.
//
//   Routine Sell(int spot) { while (true) { co_await WaitGame{8.9}; ... } }
//
// Routines take their parameters by value: a reference bound to a temporary dangles after the
// first suspension. Start one with Scheduler::Start (or Behaviour::StartRoutine).
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Awaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle handle) const;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Scheduler* scheduler = nullptr;
    uint64_t id = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }

    Awaiter await_transform(WaitGame w) const { return {WaitKind::kGame, w.seconds}; }
    Awaiter await_transform(WaitReal w) const { return {WaitKind::kReal, w.seconds}; }
    Awaiter await_transform(NextFrame) const { return {WaitKind::kFrame, 0}; }

    // Frames come and go by the thousand an hour: they are kept for reuse.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      FramePool::Release(frame, size);
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to a scheduler; the Routine is empty afterwards.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// Names a started routine. It stays valid to hold after the routine ends or is stopped;
// stopping an ended routine does nothing.
struct RoutineHandle {
  uint64_t id = 0;
  bool Empty() const { return id == 0; }
};

}  // namespace engine
