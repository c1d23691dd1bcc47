#pragma once
#include <cstddef>
#include <vector>

#include "platform/time/Clock.h"
#include "platform/time/Routine.h"

namespace engine {

class Component;

// Keeps every running routine with its owner and resumes those whose wait is over.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Clock& clock) : clock_(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  bool IsRunning(RoutineHandle handle) const;
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* owner);
  // Resumes, once each, the routines that were waiting when the call began and whose wait is over.
  void ResumeReady();
  size_t count() const;

  const Clock& clock() const { return clock_; }
  // The deadline a wait started now gets on its clock.
  WaitState MakeWait(WaitClock clock, double seconds) const;

 private:
  struct Entry {
    uint64_t id;
    Component* owner;
    Routine::Handle handle;
    bool running = false;
    bool cancelled = false;
  };
  bool IsReady(const Entry& e) const;
  // Runs the routine until its next wait; false once it has finished or was stopped meanwhile.
  bool Step(size_t index);
  void Cancel(Entry& e);
  void Compact();

  const Clock& clock_;
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int depth_ = 0;  // routine code running right now; removal waits until it is back to 0
};

}  // namespace engine
