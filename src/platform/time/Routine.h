#pragma once
// Timed routines: C++20 coroutines returning Routine that wait on one of three clocks.
//
//   Routine Blink(Image& img) {
//     for (;;) { img.Hide(); co_await WaitRealtime(0.2); img.Show(); co_await NextFrame(); }
//   }
//   StartRoutine(Blink(image));
//
// This is the only engine header that includes <coroutine>.
#include <coroutine>
#include <cstdint>
#include <utility>

namespace engine {

class RoutineScheduler;

enum class WaitClock { None, Scaled, Realtime, Frame };

// What a suspended routine waits for: a deadline on one clock, or the next frame.
struct WaitState {
  WaitClock clock = WaitClock::None;
  double deadline = 0;     // absolute, on the scaled or the real clock
  int64_t startFrame = 0;  // a wait always lasts at least until a later frame
};

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    WaitState wait;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Release(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  // Hands the coroutine over to a scheduler.
  Handle Take() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Release() { if (handle_) handle_.destroy(); handle_ = {}; }
  Handle handle_;
};

namespace detail {
struct ClockWait {
  WaitClock clock;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many seconds of scaled game time: stands still while the time scale is 0.
inline detail::ClockWait WaitSeconds(double seconds) { return {WaitClock::Scaled, seconds}; }
// Waits this many seconds of real time: runs on while the game is frozen.
inline detail::ClockWait WaitRealtime(double seconds) { return {WaitClock::Realtime, seconds}; }
// Waits for the next frame; resumes after that frame's Update.
inline detail::ClockWait NextFrame() { return {WaitClock::Frame, 0}; }

// Names a started routine so it can be stopped; reads empty once the routine has ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

}  // namespace engine
