#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/ObjectId.h"
#include "platform/core/Transform.h"

namespace engine {

class Component;
class Scene;

// One name of an object path: "Row" is the first child named Row, "Row#2" the third one
// (counted from 0, like array fields), for siblings that share a name.
struct PathStep {
  std::string_view name;
  int occurrence = 0;
  static PathStep Parse(std::string_view part);
};

// A node of the scene: name, tag, own active flag, parent, ordered children, transform, components.
// Made only by Scene::CreateObject (or a template); owned by the scene; removed by Scene::Destroy.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  ObjectId id() const { return id_; }
  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and under active ancestors only.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable of every component whose state changes, parents before children.
  void SetActive(bool active);

  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  // With worldPositionStays the world pose is kept, otherwise the local one.
  void SetParent(Object* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  // A descendant by a path of names separated by '/' (each may be "Name#N", see PathStep), or nullptr.
  Object* Find(std::string_view path) const;
  // Names from the top-level object down to this one, separated by '/', each with "#N" when
  // N earlier siblings share it: the path Find reads back to this object ("List/Row#2").
  std::string Path() const;
  // Whether this is `ancestor` or lies somewhere below it.
  bool IsAtOrBelow(const Object& ancestor) const;

  // Marks this object's top-level ancestor to survive scene loads.
  void DontDestroyOnLoad();
  bool keptOnLoad() const { return keepOnLoad_; }
  // True from Scene::Destroy until the end of the frame, when the object goes.
  bool destroyPending() const {
    for (const Object* o = this; o; o = o->parent_)
      if (o->destroyPending_) return true;
    return false;
  }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  // Calls `f` with each of the object's components that is a T, in the order they were added;
  // `f` must not add components to the object.
  template <class T, class F>
  void ForEachComponent(F&& f) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  Object(Scene& scene, std::string name);
  // `updates` and `lateUpdates`: whether the component's class has those hooks of its own.
  Component& Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
  // Where the components that are a T (each already cast to T, as void*) stand in matched_:
  // found once by dynamic_cast and kept until the next component is added. Widget trees ask the
  // same questions of the same objects every frame (is there a rect, a mask, a canvas, which
  // graphics), and components are never taken off an object.
  struct Matches {
    const std::type_info* type;
    uint32_t begin, count;
  };
  template <class T>
  Matches MatchesOf() const;

  Scene& scene_;
  ObjectId id_;
  std::string name_;
  std::string tag_;
  Transform transform_{*this};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepOnLoad_ = false;
  bool destroyPending_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Matches> matches_;
  mutable std::vector<void*> matched_;
};

namespace detail {
// Names T's per-frame hooks from a class of its own, where they are accessible (hooks are
// protected, as Component declares them): the type of &HookProbe<T>::Update says which class
// declares the Update that T runs.
template <class T>
struct HookProbe : T {
  using T::LateUpdate;
  using T::Update;
};
template <class T>
constexpr bool kHasUpdate = !std::is_same_v<decltype(&HookProbe<T>::Update), void (Component::*)()>;
template <class T>
constexpr bool kHasLateUpdate = !std::is_same_v<decltype(&HookProbe<T>::LateUpdate), void (Component::*)()>;
}  // namespace detail

template <class T, class... Args>
T& Object::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Only components with per-frame hooks of their own are called each frame: a screen's many
  // rects, images and labels cost the frame nothing.
  return static_cast<T&>(Attach(std::move(component), detail::kHasUpdate<T>, detail::kHasLateUpdate<T>));
}

template <class T>
Object::Matches Object::MatchesOf() const {
  const std::type_info* type = &typeid(T);
  for (const Matches& m : matches_)
    if (m.type == type) return m;
  Matches made{type, static_cast<uint32_t>(matched_.size()), 0};
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) {
      matched_.push_back(static_cast<void*>(t));
      ++made.count;
    }
  matches_.push_back(made);
  return made;
}

template <class T>
T* Object::GetComponent() const {
  const Matches m = MatchesOf<T>();
  return m.count ? static_cast<T*>(matched_[m.begin]) : nullptr;
}

template <class T, class F>
void Object::ForEachComponent(F&& f) const {
  const Matches m = MatchesOf<T>();
  // By position: questions `f` asks meanwhile may grow matched_.
  for (uint32_t i = 0; i < m.count; ++i) f(*static_cast<T*>(matched_[m.begin + i]));
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Object* child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Object* child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
