#pragma once
// Timed routines as C++ coroutines:
//
//   Routine FirstTimeOrNot(float timer) {
//     co_await Wait(timer);        // game seconds (scaled by the time scale)
//     co_await WaitReal(0.5f);     // real seconds
//     co_await NextFrame();        // one frame
//   }
//   startRoutine(FirstTimeOrNot(1.0f));
//
// A routine runs at once up to its first wait. A wait ends when its clock has advanced by at
// least its length since the wait began, checked once per frame, and never in the frame in
// which it began.

#if __has_include(<coroutine>)
#include <coroutine>
namespace aloft::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace aloft::coro
#else
// The browser build's C++ library (libc++ 13) still keeps coroutines under experimental/.
#include <experimental/coroutine>
namespace aloft::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace aloft::coro
#endif
#include <cstdint>
#include <functional>
#include <utility>

namespace aloft {

using RoutineId = std::uint64_t;

struct WaitState {
  enum class Kind { None, Scaled, Real, Frame, Until };
  Kind kind = Kind::None;
  double length = 0;
  double beganAt = 0;
  std::uint64_t beganFrame = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() {
      return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
    }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Awaitables. Each records its wait in the routine's promise; the engine resumes the routine.
struct WaitAwaiter {
  WaitState::Kind kind;
  double length;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(coro::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(double seconds) { return {WaitState::Kind::Scaled, seconds, {}}; }
inline WaitAwaiter WaitReal(double seconds) { return {WaitState::Kind::Real, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitState::Kind::Frame, 0, {}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitState::Kind::Until, 0, std::move(condition)};
}

}  // namespace aloft
