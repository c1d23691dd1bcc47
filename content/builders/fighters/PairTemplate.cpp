#include "builders/fighters/PairTemplate.h"

#include <cmath>

#include "fighters/AI.h"
#include "fighters/BodyImpact.h"
#include "fighters/FollowAbove.h"
#include "fighters/GetInput.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "fighters/RallyMarker.h"
#include "match/Tags.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

Vec2 Rotate(Vec2 v, float degrees) {
  const float r = degrees * kDegToRad;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

void SetMaterial(Collider2D& c, const BodyPartTuning& part) {
  c.density = part.density;
  c.material = {part.friction, part.bounciness};
  if (auto* body = c.object().GetComponent<Rigidbody2D>()) body->SetAngularDamping(part.angularDamping);
}

// Draw order inside a fighter: the side's ring behind the leg behind the foot behind the head.
enum SortingOrder {
  kRingOrder = 9,
  kLegOrder = 10,
  kFootOrder = 11,
  kHeadOrder = 12,
  kEffectOrder = 13,
  kMarkerOrder = 14
};

// The foot art's shoe is 0.6 units long; longer feet stretch it.
constexpr float kFootArtWidth = 0.6f;

Handle<SpriteRenderer> AddSprite(Object& o, const std::string& art, int order, bool flip) {
  auto& r = o.AddComponent<SpriteRenderer>();
  if (auto* cache = o.scene().GetService<SpriteCache>()) r.sprite = cache->Load(art);
  r.sortingOrder = order;
  r.flipX = flip;
  return &r;
}

// One fighter, built upright in its rest pose with the foot flat on y = 0 of the fighter root.
// side is +1 for the left fighter (facing +x) and -1 for its mirror image.
Player& BuildFighter(Scene& scene, Object& root, const FighterTuning& t, float side, const std::string& skin) {
  const bool isLeft = side > 0;
  const float legAngle = Player::Wrap((isLeft ? Player::kLeftRestOffset : Player::kRightRestOffset));
  const std::string art = "characters/" + skin + "/";

  const Vec2 hipFromHead{side * t.hipAnchor.x, t.hipAnchor.y};
  const Vec2 ankleFromHip = Rotate({0, -t.legLength}, legAngle);
  const Vec2 footFromAnkle{side * t.footOffset.x, t.footOffset.y};
  const float headHeight = t.footClearance + t.footHeight / 2 - footFromAnkle.y - ankleFromHip.y - hipFromHead.y;
  const Vec2 head{0, headHeight};
  const Vec2 hip = head + hipFromHead;
  const Vec2 ankle = hip + ankleFromHip;

  Object& headObject = scene.CreateObject("Head", &root);
  headObject.SetTag(isLeft ? Tags::player_head : Tags::player_head_2);
  headObject.transform().SetLocalPosition(head);
  headObject.AddComponent<Rigidbody2D>();
  auto& headShape = headObject.AddComponent<CircleCollider2D>();
  headShape.radius = t.headRadius;
  SetMaterial(headShape, t.head);

  Object& leg = scene.CreateObject("Leg", &root);
  leg.transform().SetLocalPosition(hip + ankleFromHip * 0.5f);
  leg.transform().SetLocalRotation(legAngle);
  auto& legBody = leg.AddComponent<Rigidbody2D>();
  auto& legShape = leg.AddComponent<BoxCollider2D>();
  legShape.size = {t.legWidth, t.legLength};
  SetMaterial(legShape, t.leg);

  Object& foot = scene.CreateObject("Foot", &root);
  foot.transform().SetLocalPosition(ankle + footFromAnkle);
  auto& footBody = foot.AddComponent<Rigidbody2D>();
  auto& footShape = foot.AddComponent<BoxCollider2D>();
  footShape.size = {t.footWidth, t.footHeight};
  SetMaterial(footShape, t.foot);
  Object& footArt = scene.CreateObject("Art", &foot);
  footArt.transform().SetLocalScale({t.footWidth / kFootArtWidth, 1, 1});
  Object& forcePos = scene.CreateObject("ForcePos", &foot);
  forcePos.transform().SetLocalPosition({side * t.forcePos.x, t.forcePos.y});

  // Hip: head to leg, joint angle = leg angle - head angle, held at rest by equal limits.
  auto& hipJoint = headObject.AddComponent<HingeJoint2D>();
  hipJoint.connectedBody = &legBody;
  hipJoint.anchor = hipFromHead;
  hipJoint.SetMotor({0, Player::kMotorTorque});
  hipJoint.SetLimits({legAngle, legAngle});
  hipJoint.SetUseLimits(true);
  // Ankle: locked with the foot flat while the leg rests.
  auto& ankleJoint = leg.AddComponent<HingeJoint2D>();
  ankleJoint.connectedBody = &footBody;
  ankleJoint.anchor = {0, -t.legLength / 2};
  ankleJoint.SetReferenceAngle(-legAngle);
  ankleJoint.SetUseLimits(true);

  // The side's colour around the head, the colour of its player's tag on the screens: the two
  // players tell their fighters apart whatever character each wears, the same one included.
  Object& ring = scene.CreateObject("Ring", &headObject);
  AddSprite(ring, isLeft ? "ui/player_ring_left.svg" : "ui/player_ring_right.svg", kRingOrder, false);

  Object& effect = scene.CreateObject("Effect", &headObject);
  AddSprite(effect, "ui/effect_burst.svg", kEffectOrder, false);
  effect.SetActive(false);

  auto& player = headObject.AddComponent<Player>();
  player.effect = &effect;
  player.foot = &footBody;
  player.leg = &leg;
  player.force = {side * t.force.x, t.force.y};
  player.isLeft = isLeft;
  player.forcePos = &forcePos;
  player.hipJoint = &hipJoint;
  player.legJoint = &ankleJoint;
  for (Object* part : {&headObject, &leg, &foot}) {
    auto& impact = part->AddComponent<BodyImpact>();
    impact.fighter = &player;
    impact.thudSpeed = t.thudSpeed;
    impact.loudSpeed = t.loudSpeed;
  }
  player.sprites = {AddSprite(headObject, art + "head.svg", kHeadOrder, !isLeft),
                    AddSprite(leg, art + "leg.svg", kLegOrder, !isLeft),
                    AddSprite(footArt, art + "foot.svg", kFootOrder, !isLeft)};
  auto& input = headObject.AddComponent<GetInput>();
  input.player = &player;
  player.getInput = &input;
  auto& ai = headObject.AddComponent<AI>();
  ai.player = &player;
  ai.minTimeShoot = t.minTimeShoot;
  ai.maxTimeShot = t.maxTimeShot;
  player.ai = &ai;
  return player;
}

}  // namespace

Template MakePairTemplate(const FighterTuning& tuning, PairSkins skins) {
  return Template{"FighterPair", [tuning, skins](Scene& scene, Object* parent) -> Object& {
    Object& root = scene.CreateObject("PlayObject", parent);
    auto& pair = root.AddComponent<PlayObject>();
    Object& left = scene.CreateObject("Left", &root);
    left.transform().SetLocalPosition({-tuning.pairDistance / 2, 0});
    Object& right = scene.CreateObject("Right", &root);
    right.transform().SetLocalPosition({tuning.pairDistance / 2, 0});
    Player& leftPlayer = BuildFighter(scene, left, tuning, +1, skins.left);
    Player& rightPlayer = BuildFighter(scene, right, tuning, -1, skins.right);

    Object& cd = scene.CreateObject("Cd", &root);
    AddSprite(cd, "ui/you_marker.svg", kMarkerOrder, false);
    cd.AddComponent<RallyMarker>().showSeconds = tuning.markerSeconds;
    auto& follow = cd.AddComponent<FollowAbove>();
    follow.target = &rightPlayer.object();
    follow.offset = {0, tuning.markerHeight};
    // Over the head from the start: the pair is drawn once before the marker's first follow.
    const Vec3 head = rightPlayer.transform().position();
    cd.transform().SetPosition({head.x, head.y + tuning.markerHeight, 0});

    pair.left = &leftPlayer;
    pair.right = &rightPlayer;
    leftPlayer.pair = rightPlayer.pair = &pair;
    pair.obj = &rightPlayer.object();
    pair.cd = &cd;
    return root;
  }};
}
