/*
 * Runs coroutines in slices, from one wait to the next. Start runs a routine up to its first
 * co_await, which stores a WaitState in the promise; ResumeReady later compares that with the
 * clock and steps the routines that are due. Ended or stopped entries keep their slot with an
 * empty handle until Compact removes them, so indices stay valid while routine code runs.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace engine {

namespace {
// Clocks add up frame times; a deadline reached "exactly" must not miss by a rounding error.
constexpr double kDeadlineSlack = 1e-7;
}  // namespace

void Routine::promise_type::unhandled_exception() {
  std::fputs("engine: a routine threw an exception\n", stderr);
  std::terminate();
}

// Needs the promise's scheduler, which Start sets before the first resume.
void detail::ClockWait::await_suspend(Routine::Handle h) const {
  h.promise().wait = h.promise().scheduler->MakeWait(clock, seconds);
}

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_)
    if (e.handle) e.handle.destroy();
}

// At scaled time 5, a wait of 2 seconds gets deadline 7. A frame wait leaves the deadline at 0,
// unread.
WaitState RoutineScheduler::MakeWait(WaitClock clock, double seconds) const {
  WaitState w;
  w.clock = clock;
  w.startFrame = clock_.frameCount();
  if (clock == WaitClock::Scaled) w.deadline = clock_.time() + seconds;
  if (clock == WaitClock::Realtime) w.deadline = clock_.realtime() + seconds;
  return w;
}

// Take empties the Routine so its destructor does not destroy the frame. An empty routine yields
// id 0, which real ids, starting at 1, do not use. The routine may already have ended on return.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Take();
  if (!h) return {};
  h.promise().scheduler = this;
  const uint64_t id = nextId_++;
  entries_.push_back(Entry{id, owner, h});
  Step(entries_.size() - 1);
  return RoutineHandle{id};
}

bool RoutineScheduler::Step(size_t index) {
  // Copied because the resumed code may start routines and reallocate the vector.
  Routine::Handle h = entries_[index].handle;
  entries_[index].running = true;
  ++depth_;
  h.resume();
  --depth_;
  Entry& e = entries_[index];  // the vector may have grown meanwhile
  e.running = false;
  // A finished routine stays suspended at its end, so its frame must be destroyed here.
  if (h.done() || e.cancelled) {
    h.destroy();
    e.handle = {};
    return false;
  }
  return true;
}

bool RoutineScheduler::IsReady(const Entry& e) const {
  const WaitState& w = e.handle.promise().wait;
  // Even a wait of 0 seconds begun in frame 10 resumes in frame 11 at the earliest.
  if (clock_.frameCount() <= w.startFrame) return false;
  switch (w.clock) {
    case WaitClock::Scaled: return clock_.time() + kDeadlineSlack >= w.deadline;
    case WaitClock::Realtime: return clock_.realtime() + kDeadlineSlack >= w.deadline;
    default: return true;
  }
}

void RoutineScheduler::ResumeReady() {
  // Routines started during this pass land beyond n and wait for the next call.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.running || e.cancelled) continue;
    if (IsReady(e)) Step(i);
  }
  // A nested call must not shift entries, since the Step outside it still holds an index.
  if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (const Entry& e : entries_)
    if (e.id == handle.id) return e.handle && !e.cancelled;
  return false;
}

void RoutineScheduler::Cancel(Entry& e) {
  if (!e.handle) return;
  e.cancelled = true;
  // A routine that is running right now is destroyed by Step once it reaches its wait.
  if (!e.running) {
    e.handle.destroy();
    // Only the handle is emptied; erasing the entry would break the loops in Stop and StopAllOf.
    e.handle = {};
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (Entry& e : entries_)
    if (e.id == handle.id) Cancel(e);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) Cancel(e);
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.handle && !e.cancelled; }));
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

}  // namespace engine
