/*
 * Advances Box2D in fixed steps and keeps its bodies and the scene's transforms in agreement.
 * Simulate turns scaled frame time into whole steps; each Step makes waiting joints, pushes moved
 * transforms into the bodies, runs the solver, writes poses back and then delivers contacts. The
 * version stored with each rigidbody and static collider tells moves made by the game from the
 * world's own writes. Box2D calls the listener in the middle of its work, so the listener just
 * filters, records contacts, clears pointers and queues joints.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cassert>

#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Frame times add up in doubles; a frame of exactly one step must not miss it by rounding.
constexpr double kStepSlack = 1e-9;

// Valid because Collider2D::Attach stores its `this` as a Collider2D pointer; null for a fixture
// without user data.
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// Number of ancestors: 0 for a root, 2 for a grandchild.
int Depth(const Object& o) {
  int depth = 0;
  for (const Object* p = o.parent(); p; p = p->parent()) ++depth;
  return depth;
}

// Forwards Box2D's debug drawing to the game's callback.
class DebugDrawAdapter : public b2Draw {
 public:
  explicit DebugDrawAdapter(const PhysicsDebugDraw& draw) : draw_(draw) {
    SetFlags(e_shapeBit | e_jointBit);
  }
  void DrawPolygon(const b2Vec2* v, int32 n, const b2Color& c) override {
    Polygon(DebugShape::Kind::Polygon, v, n, c);
  }
  void DrawSolidPolygon(const b2Vec2* v, int32 n, const b2Color& c) override {
    Polygon(DebugShape::Kind::SolidPolygon, v, n, c);
  }
  void DrawCircle(const b2Vec2& center, float radius, const b2Color& c) override {
    draw_(DebugShape{DebugShape::Kind::Circle, {}, {center.x, center.y}, radius, ToColor(c)});
  }
  void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2&, const b2Color& c) override {
    draw_(DebugShape{DebugShape::Kind::SolidCircle, {}, {center.x, center.y}, radius, ToColor(c)});
  }
  void DrawSegment(const b2Vec2& p1, const b2Vec2& p2, const b2Color& c) override {
    // The temporary array lives until the end of this full expression, which covers the callback.
    Polygon(DebugShape::Kind::Segment, std::array<b2Vec2, 2>{p1, p2}.data(), 2, c);
  }
  void DrawTransform(const b2Transform&) override {}
  void DrawPoint(const b2Vec2& p, float size, const b2Color& c) override {
    draw_(DebugShape{DebugShape::Kind::Point, {}, {p.x, p.y}, size, ToColor(c)});
  }

 private:
  static Color ToColor(const b2Color& c) { return {c.r, c.g, c.b, c.a}; }
  void Polygon(DebugShape::Kind kind, const b2Vec2* v, int32 n, const b2Color& c) {
    // A stack copy, which is why the span handed to the callback is valid during the call only.
    std::array<Vec2, b2_maxPolygonVertices> points;
    n = std::min<int32>(n, b2_maxPolygonVertices);
    for (int32 i = 0; i < n; ++i) points[i] = {v[i].x, v[i].y};
    draw_(DebugShape{kind, std::span<const Vec2>(points.data(), n), {}, 0, ToColor(c)});
  }
  const PhysicsDebugDraw& draw_;
};
}  // namespace

// Collects contact starts during the step and hears about joints and fixtures that Box2D
// destroys along with their body.
struct PhysicsWorld::Listener : b2ContactListener, b2DestructionListener, b2ContactFilter {
  explicit Listener(PhysicsWorld& w) : world(w) {}

  // Box2D's own filter bits hold only 16 layers; ours are 32, looked up in the live matrix.
  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    const Collider2D* a = ColliderOf(fa);
    const Collider2D* b = ColliderOf(fb);
    // A fixture that belongs to no collider collides with everything.
    return !a || !b || world.settings_.layers.Collides(a->layer, b->layer);
  }

  // Runs inside the Box2D step, while the world is locked, so the contact is stored and told to
  // the game after the step.
  void BeginContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    const b2Body& bodyA = *contact->GetFixtureA()->GetBody();
    const b2Body& bodyB = *contact->GetFixtureB()->GetBody();
    const bool touching = contact->GetManifold()->pointCount > 0;  // triggers have no manifold
    // Without contact points, the middle between the two body positions stands in.
    const b2Vec2 p = touching ? manifold.points[0] : 0.5f * (bodyA.GetPosition() + bodyB.GetPosition());
    // Before the solver: the speed they came together with.
    const b2Vec2 closing = bodyB.GetLinearVelocityFromWorldPoint(p) - bodyA.GetLinearVelocityFromWorldPoint(p);
    // With A at rest, B moving at (3, -4) and a normal of (0, 1), a touching pair reports 4, the
    // part along the normal. A trigger has no normal to use and reports the full speed, 5.
    const float speed = touching ? std::fabs(b2Dot(closing, manifold.normal)) : closing.Length();
    world.contacts_.push_back({Handle<Collider2D>(a), Handle<Collider2D>(b), {p.x, p.y}, speed});
  }

  void SayGoodbye(b2Joint* joint) override {
    if (auto* hinge = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer)) {
      hinge->ForgetJoint();
      // A hinge that outlives one of its bodies waits in the queue and reconnects once both bodies
      // exist again.
      if (hinge->isActiveAndEnabled()) world.QueueJoint(*hinge);
    }
  }
  void SayGoodbye(b2Fixture* fixture) override {
    // The fixtures die with the body, so a later Detach must not walk its list.
    if (Collider2D* c = ColliderOf(fixture)) c->ForgetBody();
  }

  PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld(Scene& scene, PhysicsSettings settings)
    : scene_(scene),
      settings_(settings),
      world_(std::make_unique<b2World>(b2Vec2(settings.gravity.x, settings.gravity.y))),
      listener_(std::make_unique<Listener>(*this)) {
  assert(settings_.fixedStep > 0 && "a zero step would never use up the frame time");
  world_->SetContactListener(listener_.get());
  world_->SetDestructionListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  contacts_.reserve(64);
  delivering_.reserve(64);
  scene.SetService<PhysicsWorld>(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Another world may have registered itself since; its entry must stay.
  if (scene_.GetService<PhysicsWorld>() == this) scene_.SetService<PhysicsWorld>(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 g) { world_->SetGravity({g.x, g.y}); }

void PhysicsWorld::SetDebugDraw(PhysicsDebugDraw draw) { debugDraw_ = std::move(draw); }

void PhysicsWorld::DrawDebug() {
  if (!debugDraw_) return;
  DebugDrawAdapter adapter(debugDraw_);
  world_->SetDebugDraw(&adapter);
  world_->DebugDraw();
  // The adapter is a local, and Box2D would otherwise keep a pointer to it after the return.
  world_->SetDebugDraw(nullptr);
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) { return world_->CreateBody(&def); }

void PhysicsWorld::DestroyBody(b2Body* body) {
  assert(!world_->IsLocked() && "bodies are never destroyed inside a physics callback");
  world_->DestroyBody(body);  // the listener clears the colliders and joints that go with it
}

void PhysicsWorld::AddBody(Rigidbody2D& body) {
  bodies_.push_back(&body);
  // Sorting waits for the next step, so adding many bodies costs one sort. Removal keeps the order
  // and needs none.
  bodiesSorted_ = false;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) { std::erase(bodies_, &body); }

void PhysicsWorld::AddStaticCollider(Collider2D& collider) { staticColliders_.push_back(&collider); }

void PhysicsWorld::RemoveStaticCollider(Collider2D& collider) { std::erase(staticColliders_, &collider); }

void PhysicsWorld::QueueJoint(HingeJoint2D& joint) {
  // A hinge can be queued from several places; a single entry is enough.
  if (std::find(pendingJoints_.begin(), pendingJoints_.end(), &joint) == pendingJoints_.end())
    pendingJoints_.push_back(&joint);
}

void PhysicsWorld::DropJoint(HingeJoint2D& joint) { std::erase(pendingJoints_, &joint); }

void PhysicsWorld::CreatePendingJoints() {
  if (pendingJoints_.empty()) return;
  // Hinges that still lack a body return false and stay for the next step.
  std::erase_if(pendingJoints_, [](HingeJoint2D* j) { return j->TryCreate(); });
}

// Puts ancestors before descendants, the order WriteBackPoses relies on; equals keep the order
// they were added in.
void PhysicsWorld::SortBodiesByDepth() {
  std::stable_sort(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
    return Depth(a->object()) < Depth(b->object());
  });
  bodiesSorted_ = true;
}

void PhysicsWorld::Simulate() {
  const Clock& clock = scene_.clock();
  // While paused, the leftover fraction of a step is kept for when time resumes.
  if (clock.timeScale() <= 0) return;
  const double step = settings_.fixedStep;
  // With a step of 1/60 and at most 5 steps, a one-second frame is cut to 5/60 and runs five
  // steps. At a time scale of 0.5, frames of 1/60 give one step every second frame.
  accumulator_ = std::min(accumulator_ + clock.unscaledDeltaTime() * clock.timeScale(),
                          step * settings_.maxStepsPerFrame);
  // The slack may leave the accumulator a hair below zero, which the next frame makes up.
  while (accumulator_ + kStepSlack >= step) {
    accumulator_ -= step;
    Step();
    // A contact callback inside Step can pause the game; the remaining steps of this frame are
    // then dropped.
    if (clock.timeScale() <= 0) {
      accumulator_ = 0;
      break;
    }
  }
}

// The order matters: moves made by the game must reach the bodies before the solver runs, and
// callbacks come last so that they see the new poses and an unlocked world, in which bodies can be
// destroyed.
void PhysicsWorld::Step() {
  CreatePendingJoints();
  if (!bodiesSorted_) SortBodiesByDepth();
  PushMovedPoses();
  world_->Step(static_cast<float>(settings_.fixedStep), settings_.velocityIterations, settings_.positionIterations);
  ++stepCount_;
  WriteBackPoses();
  DeliverContacts();
}

namespace {
// The body angle nearest its current one that shows the transform's angle, so turns keep counting.
float NearestTurn(float bodyRadians, float transformDegrees) {
  const float current = bodyRadians * kRadToDeg;
  // A body at 725 degrees with its transform at 10 gives fmod(-715, 360) = -355, then 5 after the
  // correction, so the body goes to 730: the same direction, with its two full turns kept. Hinge
  // angles count on this.
  float delta = std::fmod(transformDegrees - current, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta < -180) delta += 360;
  return (current + delta) * kDegToRad;
}

void PushPose(const Transform& t, b2Body& body) {
  const Vec3 p = t.position();
  body.SetTransform({p.x, p.y}, NearestTurn(body.GetAngle(), t.rotation()));
  // SetTransform does not wake a sleeping body, which would then ignore its new surroundings.
  body.SetAwake(true);
}
}  // namespace

void PhysicsWorld::PushMovedPoses() {
  for (Rigidbody2D* rb : bodies_) {
    const uint64_t v = rb->transform().worldVersion();
    // An equal version means nothing has moved the object since the last sync, so the body keeps
    // its exact pose and may go on sleeping.
    if (v == rb->syncedVersion_) continue;
    if (rb->body_ && rb->body_->IsEnabled()) PushPose(rb->transform(), *rb->body_);
    rb->syncedVersion_ = v;
  }
  for (Collider2D* c : staticColliders_) {
    const uint64_t v = c->transform().worldVersion();
    if (v == c->syncedVersion_) continue;
    if (c->ownBody_) PushPose(c->transform(), *c->ownBody_);
    c->syncedVersion_ = v;
  }
}

// Parents are written before children: moving a parent drags the child's transform along, and the
// child's own write then puts it back where its body is.
void PhysicsWorld::WriteBackPoses() {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    Transform& t = rb->transform();
    // A sleeping body has not moved, unless a body above it dragged its object along.
    if (!b->IsAwake() && t.worldVersion() == rb->syncedVersion_) continue;
    const b2Vec2 p = b->GetPosition();
    // Physics knows no z, so the object's own is kept.
    t.SetPosition({p.x, p.y, t.position().z});
    t.SetRotation(b->GetAngle() * kRadToDeg);
  }
  // Taken after all the writes, so that the poses written here do not look like moves by the game
  // at the next push.
  for (Rigidbody2D* rb : bodies_) rb->syncedVersion_ = rb->transform().worldVersion();
}

void PhysicsWorld::DeliverContacts() {
  if (contacts_.empty()) return;
  // Callbacks run over a separate list, so a contact recorded meanwhile cannot disturb the loop.
  // Swapping also keeps the memory of both vectors for reuse.
  delivering_.swap(contacts_);
  for (const PendingContact& c : delivering_) {
    const std::pair<const Handle<Collider2D>*, const Handle<Collider2D>*> sides[] = {{&c.a, &c.b}, {&c.b, &c.a}};
    for (auto [self, other] : sides) {
      Collider2D* me = self->get();
      Collider2D* them = other->get();
      // The handles are looked up again for each side, because a callback for an earlier contact
      // or for the first side may have destroyed either collider.
      if (!me || !them) continue;
      const Collision2D collision{&them->object(), them->object().tag(), c.point, c.impactSpeed};
      scene_.SendCollisionEnter(me->object(), collision);
      Rigidbody2D* rb = me->attachedRigidbody();
      // A collider on a child object also reports to the object with the rigidbody; when both are
      // the same object, it is told once.
      if (rb && &rb->object() != &me->object()) scene_.SendCollisionEnter(rb->object(), collision);
    }
  }
  delivering_.clear();
}

}  // namespace engine
