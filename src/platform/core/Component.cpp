/*
 * Reaches the transform, scene and routines through object_, which is still null during
 * construction, so a subclass's constructor must not use these calls.
 */
#include "platform/core/Component.h"

#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the scene is told, so isActiveAndEnabled already gives the new answer while
  // SyncComponent runs.
  enabled_ = enabled;
  object_->scene().HierarchyChanged();
  object_->scene().SyncComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return object_->scene().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
  if (handle) object_->scene().routines().Stop(handle);
  handle = {};
}

void Component::StopAllRoutines() { object_->scene().routines().StopAllOf(this); }

}  // namespace engine
