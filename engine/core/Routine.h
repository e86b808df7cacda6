#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

// What a suspended routine waits for before the scheduler resumes it.
struct RoutineWait {
  enum class Kind { NextFrame, GameTime, Predicate };
  Kind kind = Kind::NextFrame;
  double resumeAt = 0.0;
  std::function<bool()> predicate;
  // No wait ends in the frame it began in, however early in that frame the routine suspended.
  int64_t suspendedOnFrame = 0;
};

// A C++20 coroutine owned by a component (Component::StartRoutine). It runs at once up to its
// first co_await and is resumed once per frame, after the updates, when its wait is over: on the
// next frame at the earliest, wherever in a frame it was started.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
template <class Fill>
struct WaitAwaiter {
  Fill fill;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    RoutineWait& wait = h.promise().wait;
    fill(wait);
    wait.suspendedOnFrame = Time::FrameCount();
  }
  void await_resume() const noexcept {}
};
template <class Fill>
WaitAwaiter(Fill) -> WaitAwaiter<Fill>;
}  // namespace detail

// co_await NextFrame(): resume on the next frame.
inline auto NextFrame() {
  return detail::WaitAwaiter{[](RoutineWait& w) { w = {RoutineWait::Kind::NextFrame, 0.0, {}}; }};
}

// co_await Seconds(t): resume on the first frame at which t seconds of game time have passed.
inline auto Seconds(float seconds) {
  return detail::WaitAwaiter{[seconds](RoutineWait& w) {
    w = {RoutineWait::Kind::GameTime, Time::GameTime() + static_cast<double>(seconds), {}};
  }};
}

// co_await Until(pred): resume on the first frame at which pred() holds.
inline auto Until(std::function<bool()> predicate) {
  return detail::WaitAwaiter{[p = std::move(predicate)](RoutineWait& w) mutable {
    w = {RoutineWait::Kind::Predicate, 0.0, std::move(p)};
  }};
}

}  // namespace engine
