#pragma once
#include "platform/core/Collision.h"
#include "platform/time/Routine.h"

namespace engine {

class Object;
class Scene;
class Transform;

// Behaviour attached to one object. The hooks below are called by the scene; each says when.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  // Disabling runs OnDisable and stops Update; the component's routines go on.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Where this component's Start, Update and LateUpdate run among the others: lower first;
  // equal orders run in the order the components were added. A controller that its display
  // reads from asks for a lower order than the display (say -10), so the display shows this
  // frame's state. Read when the component is added; a class decides it, not an instance.
  virtual int updateOrder() const { return 0; }

  // Runs the routine at once up to its first wait. It ends when finished, when stopped,
  // or when this component's object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  // Once, the first time the object is active in the hierarchy after the component was added.
  // Components added by a template or a scene builder are awoken when the whole tree is built.
  virtual void Awake() {}
  // Each time the component becomes active and enabled (after Awake the first time).
  virtual void OnEnable() {}
  // Each time it stops being active and enabled, and before OnDestroy when destroyed while active.
  virtual void OnDisable() {}
  // Once, in the frame's start step, before the component's first Update.
  virtual void Start() {}
  // Every frame while active and enabled, after physics and before routines resume.
  virtual void Update() {}
  // Every frame while active and enabled, after routines resume (camera follow runs here).
  virtual void LateUpdate() {}
  // When the object is destroyed at the end of the frame (only if Awake ran).
  virtual void OnDestroy() {}
  // After a physics step in which one of the object's colliders began touching another.
  virtual void OnCollisionEnter2D(const Collision2D&) {}

 private:
  friend class Scene;
  friend class Object;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool awakePending_ = false;  // waiting for its template or scene builder to finish
  bool enableNotified_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool updates_ = true;      // the class has an Update of its own
  bool lateUpdates_ = true;  // and a LateUpdate
};

}  // namespace engine
