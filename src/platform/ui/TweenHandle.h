#pragma once
#include "platform/core/Handle.h"

namespace engine::ui {

class TweenRunner;

// What Tween returns: lets its caller stop the tween or ask whether it still runs. Safe to
// keep after the tween ends and after its object is gone.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenRunner& runner, int id);

  // Leaves the property where the tween has brought it, without completing it.
  void Stop();
  // Until the tween completes, is stopped or replaced, or its object is destroyed.
  bool running() const;

 private:
  Handle<TweenRunner> runner_;
  int id_ = 0;
};

}  // namespace engine::ui
