#include "platform/core/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/core/Engine.h"

namespace aloft {

void Routine::promise_type::unhandled_exception() {
  // Game logic does not throw; an escaping exception is a programming error.
  std::fprintf(stderr, "aloft: a timed routine threw an exception\n");
  std::terminate();
}

void WaitAwaiter::await_suspend(coro::coroutine_handle<Routine::promise_type> h) {
  WaitState& w = h.promise().wait;
  w.kind = kind;
  w.length = length;
  w.until = std::move(until);
  Engine::require().beginWait(w);
}

}  // namespace aloft
