#pragma once
#include <memory>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Handle.h"
#include "platform/physics/PhysicsDebugDraw.h"
#include "platform/physics/PhysicsSettings.h"

class b2World;
class b2Body;
struct b2BodyDef;

namespace engine {

class Scene;
class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

// The Box2D world of one scene. Each frame it adds the scaled frame time to an accumulator and
// runs fixed steps; per step: moved objects push their pose to their bodies, the world steps,
// bodies write their pose back, then the contacts that began in the step are delivered to both
// objects. With the time scale at 0 nothing steps; a contact that sets it to 0 ends the frame's steps.
//
//   scene.AddSystem(std::make_unique<PhysicsWorld>(scene, settings));
//   scene.GetService<PhysicsWorld>()  // how components find it
class PhysicsWorld : public FrameSystem {
 public:
  explicit PhysicsWorld(Scene& scene, PhysicsSettings settings = PhysicsSettings::Default());
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() override;

  void Simulate() override;

  const PhysicsSettings& settings() const { return settings_; }
  // Changes apply to contacts that start afterwards.
  LayerMatrix& layers() { return settings_.layers; }
  Vec2 gravity() const;
  void SetGravity(Vec2 gravity);
  // Fixed steps run since the world was made.
  int64_t stepCount() const { return stepCount_; }

  // The game supplies the drawing; DrawDebug hands it every shape and joint of the world.
  void SetDebugDraw(PhysicsDebugDraw draw);
  void DrawDebug();

  // Engine side: components register here; the Box2D world itself, for benches and tests.
  b2World& box2d() { return *world_; }
  b2Body* CreateBody(const b2BodyDef& def);
  void DestroyBody(b2Body* body);
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddStaticCollider(Collider2D& collider);
  void RemoveStaticCollider(Collider2D& collider);
  // A joint waits here until both its bodies exist.
  void QueueJoint(HingeJoint2D& joint);
  void DropJoint(HingeJoint2D& joint);
  void CreatePendingJoints();

 private:
  struct Listener;
  struct PendingContact {
    Handle<Collider2D> a, b;
    Vec2 point;
    float impactSpeed;
  };

  void Step();
  void PushMovedPoses();
  void WriteBackPoses();
  void DeliverContacts();
  void SortBodiesByDepth();

  Scene& scene_;
  PhysicsSettings settings_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Rigidbody2D*> bodies_;  // parents before children, so write-back keeps children put
  bool bodiesSorted_ = true;
  std::vector<Collider2D*> staticColliders_;
  std::vector<HingeJoint2D*> pendingJoints_;
  std::vector<PendingContact> contacts_;
  std::vector<PendingContact> delivering_;
  double accumulator_ = 0;
  int64_t stepCount_ = 0;
  PhysicsDebugDraw debugDraw_;

  friend struct Listener;
};

}  // namespace engine
