/*
 * Names a tween by its runner's handle and its id, so once the runner is gone Stop does nothing
 * and running is false.
 */
#include "platform/ui/TweenHandle.h"

#include "platform/ui/TweenRunner.h"

namespace engine::ui {

TweenHandle::TweenHandle(TweenRunner& runner, int id) : runner_(runner), id_(id) {}

void TweenHandle::Stop() {
  if (TweenRunner* runner = runner_.get()) runner->Stop(id_);
}

bool TweenHandle::running() const {
  const TweenRunner* runner = runner_.get();
  return runner && runner->running(id_);
}

}  // namespace engine::ui
