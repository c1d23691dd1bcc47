#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Collision.h"
#include "platform/core/FrameSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Template.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"

namespace engine {

class Component;

// Builds the top-level objects of one scene of the scene list.
using SceneBuilder = std::function<void(Scene&)>;

// Owns every object, runs the frame in its fixed order and holds the clocks and routines.
//
// One frame (RunFrame):
//   1. systems' BeginFrame (input)
//   2. systems' Simulate (physics steps; contacts delivered after each step)
//   3. Start of components new since the last frame, then Update of every active, enabled one;
//      both, and LateUpdate, go by Component::updateOrder, then by the order components were added
//   4. routines whose wait is over resume
//   5. LateUpdate, end-of-frame destruction and scene load, then systems' EndFrame (drawing)
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // The scene game code reaches through Time and other engine facades: the newest one alive.
  static Scene* Active();

  Object& CreateObject(std::string name, Object* parent = nullptr);
  // Takes effect at the end of the frame; until then the object stays usable.
  void Destroy(Object* object);
  void Destroy(Object& object) { Destroy(&object); }
  Object& Instantiate(const Template& tmpl, Object* parent = nullptr);

  const std::vector<Object*>& roots() const { return roots_; }
  // An object by the names from its top-level ancestor down, separated by '/'.
  Object* Find(std::string_view path) const;

  // While a build scope is open, new components wait with Awake and OnEnable until the
  // outermost scope closes, so builders can wire fields first. Templates and scene loads open one.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
   private:
    Scene& scene_;
  };

  void SetSceneList(std::vector<SceneBuilder> scenes) { sceneList_ = std::move(scenes); }
  // Replaces every object not kept on load with a fresh build of scene `index`, at the end of the frame.
  void LoadScene(int index) { pendingLoad_ = index; }
  void LoadSceneNow(int index);
  int loadedSceneIndex() const { return loadedScene_; }

  // The scene owns its systems and destroys them after its objects.
  template <class T>
  T& AddSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    systems_.push_back(std::move(system));
    return ref;
  }
  void RunFrame(double realSeconds);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }

  // Engine services (physics world, renderer, audio, input, device, ads) found by type.
  template <class T>
  void SetService(T* service) { services_[typeid(T)] = service; }
  template <class T>
  T* GetService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }
  // For code that cannot work without the service: a missing one is a broken scene set-up,
  // which stops the program at once with the service's type name.
  template <class T>
  T& RequireService() const {
    if (T* service = GetService<T>()) return *service;
    MissingService(typeid(T));
  }

  // Delivers a contact start to every active, enabled component of the object.
  void SendCollisionEnter(Object& object, const Collision2D& collision);

  // Destroys every object now, kept ones included (shutdown and tests).
  void Clear();
  size_t objectCount() const { return owned_.size(); }

  // Bumped by every change of which objects and components make up the hierarchy and which of
  // them take part: an object made, destroyed, re-parented, re-ordered, shown or hidden, a
  // component added, enabled or disabled. Caches of the tree (a canvas's widgets, a list's rows)
  // compare it to know they are current; values (transforms, widget rects) they read afresh.
  uint64_t hierarchyVersion() const { return hierarchyVersion_; }

 private:
  friend class Object;
  friend class Component;

  [[noreturn]] static void MissingService(const std::type_info& type);
  void OnComponentAdded(Component& component);
  void SyncComponent(Component& component);
  void PropagateActive(Object& object);
  void RemoveFromParent(Object& object);
  void DestroyNow(Object& object);
  void CollectSubtree(Object& object, std::vector<Object*>& out);
  void FlushAwake();
  void HierarchyChanged() { ++hierarchyVersion_; }
  void FlushDestroyed();
  void RunStarts();
  const std::vector<Component*>& ComponentsByUpdateOrder();
  void RunUpdates();
  void RunLateUpdates();

  Clock clock_;
  RoutineScheduler routines_{clock_};
  std::unordered_map<Object*, std::unique_ptr<Object>> owned_;
  std::vector<Object*> roots_;
  std::vector<Component*> components_;  // in the order they were added
  std::vector<Component*> byUpdateOrder_;  // components_ with per-frame hooks by updateOrder, rebuilt when stale
  bool updateOrderStale_ = false;
  std::vector<Component*> pendingAwake_;
  std::vector<Component*> pendingStart_;
  std::vector<ObjectId> pendingDestroy_;
  std::vector<std::unique_ptr<FrameSystem>> systems_;
  std::unordered_map<std::type_index, void*> services_;
  std::vector<SceneBuilder> sceneList_;
  int pendingLoad_ = -1;
  int loadedScene_ = -1;
  int buildDepth_ = 0;
  uint64_t hierarchyVersion_ = 0;
};

// Shorthands for game code, on the object's own scene.
inline void Destroy(Object* object) { if (object) object->scene().Destroy(object); }

}  // namespace engine
