#pragma once
// Timed routines on C++20 coroutines: a routine suspends on game time, the next frame or the end of
// the frame, and the scene resumes it at the matching point of a later frame.
//
//   co_await wait(2.0);     // resumes in the first frame whose game time is 2 s later
//   co_await nextFrame();   // resumes in the routine phase of the next frame
//   co_await endOfFrame();  // resumes at the end of this frame (or the next, if already there)
//
// A wait of zero or less resumes next frame.
#include "platform/base/coroutine.hpp"
#include <cstdint>
#include <exception>
#include <utility>

namespace vt {

enum class WakeKind { NextFrame, Seconds, EndOfFrame };

struct WakeRequest {
  WakeKind kind = WakeKind::NextFrame;
  double seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    WakeRequest request;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  /// Hands the coroutine frame over to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

/// Awaitable that records how the routine wants to be woken.
struct WakeAwaiter {
  WakeRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().request = request; }
  void await_resume() const noexcept {}
};

inline WakeAwaiter wait(double seconds) { return {{WakeKind::Seconds, seconds}}; }
inline WakeAwaiter nextFrame() { return {{WakeKind::NextFrame, 0}}; }
inline WakeAwaiter endOfFrame() { return {{WakeKind::EndOfFrame, 0}}; }

/// Identifies one started routine; zero is never used.
using RoutineId = std::uint64_t;

}  // namespace vt
