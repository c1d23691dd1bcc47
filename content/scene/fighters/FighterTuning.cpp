/*
 * Loads fighters.json into a FighterTuning, group by group: head, hip anchor, leg, foot, then the
 * kick and placement values. Every value read here is required, and the first bad one throws a
 * TuningError.
 */
#include "scene/fighters/FighterTuning.h"

using engine::Json;

namespace {
// Head, leg and foot keep these four values beside their own measures, so the same JSON object is
// passed for both.
BodyPartTuning Part(const TuningReader& r, const Json& part) {
  return {r.Number(part, "density"), r.Number(part, "friction"), r.Number(part, "bounciness"),
          r.Number(part, "angularDamping")};
}
}  // namespace

FighterTuning FighterTuning::Load(const std::string& dataDirectory) {
  const TuningReader r(dataDirectory, "fighters.json");
  const Json& root = r.root();
  FighterTuning t;
  const Json& head = r.Object(root, "head");
  t.headRadius = r.Number(head, "radius");
  t.head = Part(r, head);
  t.hipAnchor = r.Vector(root, "hipAnchor");
  const Json& leg = r.Object(root, "leg");
  t.legWidth = r.Number(leg, "width");
  t.legLength = r.Number(leg, "length");
  t.leg = Part(r, leg);
  const Json& foot = r.Object(root, "foot");
  t.footWidth = r.Number(foot, "width");
  t.footHeight = r.Number(foot, "height");
  t.footOffset = r.Vector(foot, "offset");
  t.foot = Part(r, foot);
  t.force = r.Vector(root, "force");
  t.forcePos = r.Vector(root, "forcePos");
  t.minTimeShoot = r.Number(root, "minTimeShoot");
  t.maxTimeShot = r.Number(root, "maxTimeShot");
  // Equal times are allowed: 0.3 and 0.3 load, while 0.4 and 0.3 throw.
  if (t.minTimeShoot > t.maxTimeShot) r.Fail("minTimeShoot", "must not exceed maxTimeShot");
  t.footClearance = r.Number(root, "footClearance");
  t.pairDistance = r.Number(root, "pairDistance");
  t.markerHeight = r.Number(root, "markerHeight");
  return t;
}
