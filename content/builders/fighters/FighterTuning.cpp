#include "builders/fighters/FighterTuning.h"

#include <filesystem>

using engine::ContentNode;
using engine::NumberRange;

namespace {

// Bounds that keep the physics engine inside what it can simulate: a part thinner than its
// contact skin, a zero or near-zero mass, or a force past these bounds either stops it on an
// assertion or leaves the fighters unable to topple each other.
const NumberRange kPartSize = NumberRange::Between(0.02, 10);
const NumberRange kDensity = NumberRange::Between(0.1, 10000);
const NumberRange kFriction = NumberRange::Between(0, 10);
const NumberRange kDamping = NumberRange::Between(0, 100);
const NumberRange kOffset = NumberRange::Between(-10, 10);  // a point on a body, from its centre
const NumberRange kWait = NumberRange::Between(0.01, 60);
constexpr double kLargestForce = 1e5;  // the shipped kick is 15000

BodyPartTuning Part(const ContentNode& part) {
  return {part.Member("density").Float(kDensity), part.Member("friction").Float(kFriction),
          part.Member("bounciness").Float(NumberRange::Fraction()), part.Member("angularDamping").Float(kDamping)};
}

}  // namespace

FighterTuning FighterTuning::Read(const engine::ContentReader& file) {
  const ContentNode root = file.root();
  FighterTuning t;
  const ContentNode head = root.Member("head");
  t.headRadius = head.Member("radius").Float(kPartSize);
  t.head = Part(head);
  t.hipAnchor = root.Member("hipAnchor").Vector(kOffset);
  const ContentNode leg = root.Member("leg");
  t.legWidth = leg.Member("width").Float(kPartSize);
  t.legLength = leg.Member("length").Float(kPartSize);
  t.leg = Part(leg);
  const ContentNode foot = root.Member("foot");
  t.footWidth = foot.Member("width").Float(kPartSize);
  t.footHeight = foot.Member("height").Float(kPartSize);
  t.footOffset = foot.Member("offset").Vector(kOffset);
  t.foot = Part(foot);
  // The kick must push the foot down so the fighter rises: an upward force of none is a rally
  // nobody can win.
  const ContentNode force = root.Member("force");
  t.force = force.Vector(NumberRange::Between(-kLargestForce, kLargestForce));
  if (t.force.y <= 0) force.Fail("needs an upward part (y above 0) or no kick lifts a fighter");
  t.forcePos = root.Member("forcePos").Vector(kOffset);
  t.minTimeShoot = root.Member("minTimeShoot").Float(kWait);
  const ContentNode maxWait = root.Member("maxTimeShot");
  t.maxTimeShot = maxWait.Float(kWait);
  if (t.minTimeShoot > t.maxTimeShot) maxWait.Fail("must not be below minTimeShoot");
  t.footClearance = root.Member("footClearance").Float(NumberRange::Between(0, 1));
  t.pairDistance = root.Member("pairDistance").Float(NumberRange::Between(0.1, 10));
  t.markerHeight = root.Member("markerHeight").Float(kOffset);
  t.markerSeconds = root.Member("markerSeconds").Float(kWait);
  const ContentNode impact = root.Member("impact");
  const NumberRange kSpeed = NumberRange::Between(0, 100);
  t.thudSpeed = impact.Member("thudSpeed").Float(kSpeed);
  const ContentNode loud = impact.Member("loudSpeed");
  t.loudSpeed = loud.Float(kSpeed);
  if (t.loudSpeed < t.thudSpeed) loud.Fail("must not be below thudSpeed");
  t.dustSpeed = impact.Member("dustSpeed").Float(kSpeed);
  const ContentNode fullDust = impact.Member("fullDustSpeed");
  t.fullDustSpeed = fullDust.Float(kSpeed);
  if (t.fullDustSpeed < t.dustSpeed) fullDust.Fail("must not be below dustSpeed");
  file.RefuseUnknownMembers();
  return t;
}

FighterTuning FighterTuning::Load(const std::string& dataDirectory) {
  return Read(engine::ContentReader(std::filesystem::path(dataDirectory) / "fighters.json"));
}
