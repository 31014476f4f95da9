#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/CoroutineSupport.h"

namespace engine {

class RoutineScheduler;

// The return type of a timed routine: a C++20 coroutine that suspends on
// `co_await WaitSeconds{s}` or `co_await NextFrame{}`. A Routine does nothing
// until it is handed to a scheduler (Component::StartRoutine).
class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    std::int64_t wakeAtMicros = 0;
    std::uint64_t suspendedInStep = 0;  // the scheduler's time step at suspension
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      _handle = std::exchange(other._handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine frame over to the scheduler, which owns it from then on.
  Handle Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(Handle handle) : _handle(handle) {}
  void Reset() {
    if (_handle) _handle.destroy();
    _handle = {};
  }
  Handle _handle;
};

// Identifies one started routine. A default handle refers to no routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : _id(id) {}
  std::uint64_t Id() const { return _id; }
  explicit operator bool() const { return _id != 0; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  std::uint64_t _id = 0;
};

// Suspends the routine for a number of seconds of game time.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// Suspends the routine until the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
