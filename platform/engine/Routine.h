#pragma once
// Timed routines as C++20 coroutines. A routine is a function returning `Routine` that uses `co_await` on
// one of the waits below. `Component::StartCoroutine` runs it at once up to its first wait; the engine
// resumes it at the point of the frame that its wait names (see Engine.cpp for the frame order).
#include <exception>
#include <functional>
#include <memory>
#include "platform/base/Compat.h"  // <coroutine>

#include "platform/base/AsyncOperation.h"

namespace wr {

struct RoutineState;
// The handle of a started routine: wait for it with `co_await handle`, stop it with StopCoroutine.
using Coroutine = std::shared_ptr<RoutineState>;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, FixedStep, Routine, Async };

struct WaitSpec {
  WaitKind kind = WaitKind::None;
  double until = 0;             // GameSeconds / RealSeconds: the clock value to reach
  long long frame = 0;          // NextFrame: the frame in which the wait began
  Coroutine other;              // Routine
  AsyncOperationPtr operation;  // Async
};

class Routine {
 public:
  struct promise_type {
    WaitSpec wait;
    std::exception_ptr exception;
    Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Gives up ownership of the coroutine frame (the scheduler takes it).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

struct RoutineState {
  Routine::Handle handle;
  std::weak_ptr<char> ownerLife;  // expired: the owning component was deleted
  void* owner = nullptr;          // the owning Component (checked through ownerLife)
  bool done = false;
  ~RoutineState() {
    if (handle) handle.destroy();
  }
};

namespace detail {
double GameTimeNow();
double RealTimeNow();
long long FrameNow();
struct WaitBase {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of game time (stops while the time scale is 0).
struct WaitForSeconds : detail::WaitBase {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = WaitSpec{};
    w.kind = WaitKind::GameSeconds;
    w.until = detail::GameTimeNow() + seconds;
  }
};
// Waits `seconds` of real time (goes on while the time scale is 0).
struct WaitForSecondsRealtime : detail::WaitBase {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  void await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = WaitSpec{};
    w.kind = WaitKind::RealSeconds;
    w.until = detail::RealTimeNow() + seconds;
  }
};
// Resumes in the routine stage of the next frame.
struct NextFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const {
    auto& w = h.promise().wait;
    w = WaitSpec{};
    w.kind = WaitKind::NextFrame;
    w.frame = detail::FrameNow();
  }
};
// Resumes after the frame has been drawn.
struct WaitForEndOfFrame : detail::WaitBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitSpec{};
    h.promise().wait.kind = WaitKind::EndOfFrame;
  }
};
// Resumes right after the next physics step.
struct WaitForFixedUpdate : detail::WaitBase {
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = WaitSpec{};
    h.promise().wait.kind = WaitKind::FixedStep;
  }
};
// Resumes once the asynchronous operation (an HTTP request) is done.
struct WaitAsync : detail::WaitBase {
  AsyncOperationPtr operation;
  explicit WaitAsync(AsyncOperationPtr op) : operation(std::move(op)) {}
  bool await_ready() const { return !operation || operation->isDone; }
  void await_suspend(Routine::Handle h) {
    auto& w = h.promise().wait;
    w = WaitSpec{};
    w.kind = WaitKind::Async;
    w.operation = operation;
  }
};

// `co_await handle` waits until another routine has ended.
struct WaitRoutine : detail::WaitBase {
  Coroutine other;
  bool await_ready() const { return !other || other->done; }
  void await_suspend(Routine::Handle h) {
    auto& w = h.promise().wait;
    w = WaitSpec{};
    w.kind = WaitKind::Routine;
    w.other = other;
  }
};
inline WaitRoutine operator co_await(const Coroutine& c) {
  return WaitRoutine{{}, c};
}

}  // namespace wr
