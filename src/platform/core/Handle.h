#pragma once
// Long-lived references to objects and components: they read empty once the object is gone.
#include <cassert>
#include <type_traits>

#include "platform/core/ObjectId.h"

namespace engine {

class Object;

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target) {
    if (target) id_ = ObjectIdOf(target);
  }
  Handle(T& target) : Handle(&target) {}

  // The target, or nullptr once its object has been destroyed.
  T* get() const { return (ptr_ && ObjectRegistry::Resolve(id_)) ? ptr_ : nullptr; }
  // Only on a live target: reaching through an empty handle is a bug in the caller.
  T* operator->() const {
    T* target = get();
    assert(target && "dereferenced an empty handle");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Handle& o) const { return get() == o.get(); }
  void Reset() { *this = Handle(); }

 private:
  static ObjectId ObjectIdOf(T* target);
  ObjectId id_;
  T* ptr_ = nullptr;
};

}  // namespace engine

#include "platform/core/Object.h"

namespace engine {
template <class T>
ObjectId Handle<T>::ObjectIdOf(T* target) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return target->id();
  } else {
    return target->object().id();
  }
}
}  // namespace engine
