/*
 * Owns the object tree, drives component hooks and runs the frame. Hooks may change the scene
 * while it is being walked, so new awakes, starts and destructions wait in lists that are swapped
 * out and worked off in batches until none remain. SyncComponent compares what a component was
 * last told with its present state and runs the hooks that close the gap; PropagateActive applies
 * it down a subtree. Destruction asked for during a frame, and then a scene load, happen near the
 * frame's end.
 */
#include "platform/core/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include "platform/core/Component.h"

namespace engine {

namespace {
// Every live scene, oldest first: scenes may die in any order, and the active one must never
// be one that is gone.
std::vector<Scene*>& LiveScenes() {
  static std::vector<Scene*> scenes;
  return scenes;
}
}  // namespace

Scene::Scene() {
  LiveScenes().push_back(this);
  Time::Follow(clock_);
}

Scene::~Scene() {
  // Objects go first, so their OnDisable and OnDestroy hooks run while the systems still exist.
  Clear();
  systems_.clear();
  std::erase(LiveScenes(), this);
  Time::Unfollow(clock_);
}

void Scene::MissingService(const std::type_info& type) {
  int status = 0;
  // The returned buffer comes from malloc, hence the free below; when demangling fails the raw
  // type name is printed.
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::fprintf(stderr, "the scene has no %s service\n", status == 0 && readable ? readable : type.name());
  std::free(readable);
  std::abort();
}

Scene* Scene::Active() { return LiveScenes().empty() ? nullptr : LiveScenes().back(); }

Object& Scene::CreateObject(std::string name, Object* parent) {
  // Written with new because make_unique cannot reach the private constructor.
  auto owned = std::unique_ptr<Object>(new Object(*this, std::move(name)));
  Object& o = *owned;
  owned_.emplace(&o, std::move(owned));
  HierarchyChanged();
  o.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&o);
    // Copied directly: a new object is active itself and has no components to notify.
    o.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(&o);
  }
  return o;
}

Object& Scene::Instantiate(const Template& tmpl, Object* parent) {
  // Closes as the function returns, so Awake and OnEnable have run before the caller gets the
  // object, unless an outer scope is still open.
  BuildScope scope(*this);
  return tmpl.build(*this, parent);
}

Object* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const PathStep first = PathStep::Parse(path.substr(0, slash));
  // Used only with a "#N" above 0: for "UI#1" the first UI compares 0 and is skipped, the second
  // compares 1 and is taken.
  int seen = 0;
  for (Object* root : roots_) {
    if (root->name() != first.name) continue;
    // "Name#N" picks that one top-level object; a plain name searches every one of that name.
    if (first.occurrence > 0 && seen++ != first.occurrence) continue;
    if (slash == std::string_view::npos) return root;
    if (Object* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) { ++scene_.buildDepth_; }

Scene::BuildScope::~BuildScope() {
  if (--scene_.buildDepth_ == 0) scene_.FlushAwake();
}

void Scene::OnComponentAdded(Component& c) {
  components_.push_back(&c);
  HierarchyChanged();
  updateOrderStale_ = true;
  if (buildDepth_ > 0) {
    c.awakePending_ = true;
    pendingAwake_.push_back(&c);
  } else {
    SyncComponent(c);
  }
}

void Scene::FlushAwake() {
  while (!pendingAwake_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingAwake_);
    // Cleared for the whole batch first, since SyncComponent skips waiting components: a hook that
    // changes a later one in the batch can then sync it at once.
    for (Component* c : batch) c->awakePending_ = false;
    for (Component* c : batch) SyncComponent(*c);
  }
}

// Can be called at any time and does nothing when the component is up to date. Each flag is set
// before its hook runs, so a nested call from inside the hook does not run it again.
void Scene::SyncComponent(Component& c) {
  if (c.awakePending_) return;
  Object& o = *c.object_;
  // Awake needs only an active object: a disabled component gets it too, once.
  if (o.activeInHierarchy_ && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  // Worked out after Awake, which may itself have disabled the component or hidden the object.
  const bool want = c.enabled_ && o.activeInHierarchy_;
  if (want && !c.enableNotified_) {
    c.enableNotified_ = true;
    // Enabling, disabling and enabling again before the start leaves a single entry in the queue.
    if (!c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      pendingStart_.push_back(&c);
    }
    c.OnEnable();
  } else if (!want && c.enableNotified_) {
    c.enableNotified_ = false;
    c.OnDisable();
  }
}

void Scene::PropagateActive(Object& o) {
  const bool parentActive = o.parent_ ? o.parent_->activeInHierarchy_ : true;
  const bool now = parentActive && o.activeSelf_;
  const bool was = o.activeInHierarchy_;
  o.activeInHierarchy_ = now;
  if (was != now) HierarchyChanged();
  if (was == now) {
    // Nothing changed here, but components may still be behind after a re-entrant change.
    bool behind = false;
    // Components waiting for a build scope do not count as behind; FlushAwake will sync them.
    for (const auto& c : o.components_)
      if (!c->awakePending_ && c->enableNotified_ != (c->enabled_ && now)) behind = true;
    if (!behind) return;
  }
  // Routines end before the OnDisable hooks below run.
  if (was && !now)
    for (const auto& c : o.components_) routines_.StopAllOf(c.get());
  // Walked by index with the size read anew, because a hook may add components and move the
  // vector's storage.
  for (size_t i = 0; i < o.components_.size(); ++i) SyncComponent(*o.components_[i]);
  const std::vector<Object*> children = o.children_;  // hooks may re-parent
  // A child that a hook moved elsewhere is skipped, as SetParent has already propagated its state
  // there.
  for (Object* child : children)
    if (child->parent_ == &o) PropagateActive(*child);
}

void Scene::RemoveFromParent(Object& o) {
  auto& list = o.parent_ ? o.parent_->children_ : roots_;
  list.erase(std::remove(list.begin(), list.end(), &o), list.end());
  o.parent_ = nullptr;
  HierarchyChanged();
}

void Scene::Destroy(Object* o) {
  // Null and repeated requests are ignored.
  if (!o || o->destroyPending_) return;
  assert(&o->scene_ == this);
  // Only the object itself is marked: a child moved away before the end of the frame is no
  // longer part of what goes, and can still be destroyed on its own.
  o->destroyPending_ = true;
  // Kept as an id, not a pointer: the object may go with an ancestor before its turn comes.
  pendingDestroy_.push_back(o->id());
}

void Scene::CollectSubtree(Object& o, std::vector<Object*>& out) {
  out.push_back(&o);
  for (Object* child : o.children_) CollectSubtree(*child, out);
}

// Runs the closing hooks over the whole subtree, then drops every reference the scene's lists
// hold, and frees the objects last. The subtree is gathered anew after each round of hooks, since
// they can change it.
void Scene::DestroyNow(Object& root) {
  std::vector<Object*> subtree;
  CollectSubtree(root, subtree);
  for (Object* o : subtree) o->destroyPending_ = true;
  // Leaving the scene counts as deactivation: OnDisable runs and routines end.
  if (root.activeSelf_) {
    root.activeSelf_ = false;
    PropagateActive(root);
  }
  subtree.clear();
  CollectSubtree(root, subtree);  // hooks may have added children
  for (Object* o : subtree)
    for (const auto& c : o->components_) {
      routines_.StopAllOf(c.get());
      // A component that never awoke gets no OnDestroy. Routines are stopped again afterwards,
      // because the hook may have started new ones.
      if (c->awoken_) c->OnDestroy();
      routines_.StopAllOf(c.get());
    }
  subtree.clear();
  CollectSubtree(root, subtree);
  RemoveFromParent(root);
  // A set lets each list below be filtered in one pass.
  std::unordered_set<const Component*> dying;
  for (Object* o : subtree)
    for (const auto& c : o->components_) dying.insert(c.get());
  auto gone = [&](Component* c) { return dying.count(c) != 0; };
  std::erase_if(components_, gone);
  // The sorted list still holds pointers to the dying components, so it must be rebuilt before it
  // is walked again.
  updateOrderStale_ = true;
  std::erase_if(pendingStart_, gone);
  std::erase_if(pendingAwake_, gone);
  // All ids are unregistered before the first object is freed, so a destructor that resolves an id
  // from this subtree gets null.
  for (Object* o : subtree) ObjectRegistry::Unregister(o->id());
  for (Object* o : subtree) owned_.erase(o);
}

void Scene::FlushDestroyed() {
  while (!pendingDestroy_.empty()) {
    std::vector<ObjectId> batch;
    batch.swap(pendingDestroy_);
    // When a parent earlier in the batch took this object along, its id resolves to null and it is
    // skipped.
    for (ObjectId id : batch)
      if (Object* o = ObjectRegistry::Resolve(id)) DestroyNow(*o);
  }
}

void Scene::LoadSceneNow(int index) {
  assert(index >= 0 && index < static_cast<int>(sceneList_.size()) && "no scene at that index");
  // A copy, because DestroyNow removes entries from roots_.
  const std::vector<Object*> roots = roots_;
  for (Object* root : roots)
    if (!root->keepOnLoad_ && ObjectRegistry::Resolve(root->id()) == root) DestroyNow(*root);
  loadedScene_ = index;
  // Opened after the old objects are gone; new components awake once the builder has finished the
  // whole scene.
  BuildScope scope(*this);
  sceneList_[index](*this);
}

// Repeats until no root is left, so top-level objects made by closing hooks are destroyed as well.
void Scene::Clear() {
  while (!roots_.empty()) DestroyNow(*roots_.back());
  pendingDestroy_.clear();
}

void Scene::SendCollisionEnter(Object& object, const Collision2D& collision) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    // True between OnEnable and OnDisable, so an earlier component's hook can still switch off a
    // later one.
    if (c.enableNotified_) c.OnCollisionEnter2D(collision);
  }
}

const std::vector<Component*>& Scene::ComponentsByUpdateOrder() {
  if (updateOrderStale_) {
    byUpdateOrder_.clear();
    for (Component* c : components_)
      if (c->updates_ || c->lateUpdates_) byUpdateOrder_.push_back(c);
    // A stable sort keeps components of equal order in the order they were added.
    std::stable_sort(byUpdateOrder_.begin(), byUpdateOrder_.end(),
                     [](const Component* a, const Component* b) { return a->updateOrder() < b->updateOrder(); });
    updateOrderStale_ = false;
  }
  return byUpdateOrder_;
}

void Scene::RunStarts() {
  // Components that become ready during a Start are started in a further batch of the same frame.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Component* a, const Component* b) { return a->updateOrder() < b->updateOrder(); });
    // Cleared up front so a component switched off and on by another's Start can queue again; if
    // this batch still starts it, started_ makes the later entry do nothing.
    for (Component* c : batch) c->startQueued_ = false;
    for (Component* c : batch) {
      if (c->started_ || !c->enableNotified_) continue;  // queued again when it is next enabled
      c->started_ = true;
      c->Start();
    }
  }
}

// Components added during a pass are not in it (they have not started yet), and the sorted
// list is only rebuilt between passes, so it can be walked directly.
void Scene::RunUpdates() {
  for (Component* c : ComponentsByUpdateOrder()) {
    if (c->updates_ && c->started_ && c->enableNotified_) c->Update();
  }
}

void Scene::RunLateUpdates() {
  for (Component* c : ComponentsByUpdateOrder()) {
    if (c->lateUpdates_ && c->started_ && c->enableNotified_) c->LateUpdate();
  }
}

void Scene::RunFrame(double realSeconds) {
  clock_.BeginFrame(realSeconds);
  for (auto& s : systems_) s->BeginFrame();
  for (auto& s : systems_) s->Simulate();
  // Starting before the updates lets a component get its first Update in the frame it starts.
  RunStarts();
  RunUpdates();
  routines_.ResumeReady();
  RunLateUpdates();
  FlushDestroyed();
  if (pendingLoad_ >= 0) {
    const int index = pendingLoad_;
    // Reset before loading, so a LoadScene call made while the new scene is built is kept for the
    // next frame.
    pendingLoad_ = -1;
    LoadSceneNow(index);
  }
  for (auto& s : systems_) s->EndFrame();
}

}  // namespace engine
