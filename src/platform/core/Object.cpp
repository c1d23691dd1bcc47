/*
 * Keeps a scene node's place in the tree and finds nodes by path. A node's siblings are listed in
 * its parent, or in the scene's roots when it has none, so code that works with order picks one of
 * the two lists first. Changes of activity, parent or components are handed on to the scene, which
 * bumps its hierarchy version and runs the component hooks. Path writes the "#N" suffixes that
 * Find reads back through PathStep.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Component.h"
#include "platform/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {
  id_ = ObjectRegistry::Register(this);
}

// After Scene::DestroyNow the id is already unregistered; its generation no longer matches, so
// this second call does nothing.
Object::~Object() { ObjectRegistry::Unregister(id_); }

Component& Object::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
  Component& c = *component;
  // The back pointer and hook flags must be set before OnComponentAdded, which may run Awake and
  // OnEnable at once.
  c.object_ = this;
  c.updates_ = updates;
  c.lateUpdates_ = lateUpdates;
  components_.push_back(std::move(component));
  // Cached answers may lack the new component. Both lists go together, because matches_ holds
  // positions into matched_.
  matches_.clear();
  matched_.clear();
  scene_.OnComponentAdded(c);
  return c;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_.HierarchyChanged();  // also under an inactive parent, where nothing else changes
  scene_.PropagateActive(*this);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so parenting an object to itself is caught too.
  for (Object* p = parent; p; p = p->parent_) assert(p != this && "an object cannot be its own ancestor");
  // Read while the old parent is still in place, to be written back after the move.
  const Vec3 worldPos = transform_.position();
  const float worldRot = transform_.rotation();
  transform_.MarkChanged();  // for the trees it leaves and joins
  // Also clears parent_ and bumps the hierarchy version, so the new parent is set only afterwards.
  scene_.RemoveFromParent(*this);
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  else scene_.roots_.push_back(this);
  transform_.MarkChanged();
  if (worldPositionStays) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
  }
  // Comes last, so hooks run by the new parent's active state see the final parent and pose.
  scene_.PropagateActive(*this);
}

int Object::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_.roots_;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_.roots_;
  // Taken out first, so the index counts among the other siblings: with four siblings in all,
  // index 9 is clamped to 3, the end.
  list.erase(std::find(list.begin(), list.end(), this));
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  scene_.HierarchyChanged();
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// "Row#2" gives name Row, occurrence 2. Without digits after the last '#', as in "Row#" or
// "Row#x", the whole part is the name. The name is a view into the caller's text.
PathStep PathStep::Parse(std::string_view part) {
  const size_t hash = part.rfind('#');
  if (hash == std::string_view::npos || hash + 1 == part.size()) return {part, 0};
  int occurrence = 0;
  for (char c : part.substr(hash + 1)) {
    // The limit is tested before each digit is added, so the number cannot pass 1000009 and never
    // overflows.
    if (c < '0' || c > '9' || occurrence > 100000) return {part, 0};
    occurrence = occurrence * 10 + (c - '0');
  }
  return {part.substr(0, hash), occurrence};
}

// An empty path gives this object, and one trailing slash is ignored.
Object* Object::Find(std::string_view path) const {
  const Object* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const PathStep step = PathStep::Parse(path.substr(0, slash));
    const Object* next = nullptr;
    int seen = 0;
    // seen counts only children whose name matches: "Row#2" passes over the first two and stops at
    // the third.
    for (const Object* child : node->children_)
      if (child->name_ == step.name && seen++ == step.occurrence) { next = child; break; }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(node);
}

// Walked up in a loop, not by recursion: a tree of any depth has a path.
std::string Object::Path() const {
  std::vector<std::string> steps;
  for (const Object* o = this; o; o = o->parent_) {
    const std::vector<Object*>& siblings = o->parent_ ? o->parent_->children_ : scene_.roots();
    int before = 0;
    for (const Object* sibling : siblings) {
      if (sibling == o) break;
      if (sibling->name_ == o->name_) ++before;
    }
    // The first of a name gets no suffix, as Parse reads a plain name as occurrence 0.
    steps.push_back(before > 0 ? o->name_ + "#" + std::to_string(before) : o->name_);
  }
  // Steps were gathered from the bottom up, so the last is the top-level name; there is at least
  // one, this object's own.
  std::string path = steps.back();
  for (auto step = steps.rbegin() + 1; step != steps.rend(); ++step) path += "/" + *step;
  return path;
}

bool Object::IsAtOrBelow(const Object& ancestor) const {
  for (const Object* o = this; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void Object::DontDestroyOnLoad() {
  Object* root = this;
  while (root->parent_) root = root->parent_;
  // Set on the top-level object because LoadSceneNow checks the flag on roots only.
  root->keepOnLoad_ = true;
}

}  // namespace engine
