#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/io/ContentReader.h"

struct BodyPartTuning {
  float density = 50;
  float friction = 0.6f;
  float bounciness = 0;
  float angularDamping = 0.05f;
};

// Everything that shapes and drives a fighter, as the left fighter sees it; the right one is
// its mirror image. Lengths in world units, forces in newtons, times in seconds.
struct FighterTuning {
  float headRadius = 0.5f;
  BodyPartTuning head;
  engine::Vec2 hipAnchor{0, -0.5f};  // on the head, from its centre
  float legWidth = 0.15f, legLength = 1.0f;
  BodyPartTuning leg;
  float footWidth = 0.6f, footHeight = 0.12f;
  engine::Vec2 footOffset;  // the foot's centre from the ankle, the fighter upright
  BodyPartTuning foot;
  engine::Vec2 force{2500, 15000};
  engine::Vec2 forcePos;  // on the foot, from its centre
  float minTimeShoot = 0.3f;
  float maxTimeShot = 1.5f;
  float footClearance = 0.01f;  // the foot starts this far above the floor: Box2D's contact skin
  float pairDistance = 1.8f;  // between the two heads of a pair
  float markerHeight = 1.25f;  // the player's marker above the head's centre
  float markerSeconds = 2.5f;  // of a rally under way, before the player's marker fades
  // How hits feel (world units a second of the speed two bodies meet with): the softest that
  // thuds, the hardest that gets louder, the softest landing that raises dust, the one that
  // raises the most.
  float thudSpeed = 1.5f, loudSpeed = 8, dustSpeed = 3.5f, fullDustSpeed = 10;

  // Reads content/data/fighters.json from the data directory. Every value has a range; one
  // outside it, or missing, throws engine::ContentError naming the file, the value and the rule.
  static FighterTuning Load(const std::string& dataDirectory);
  static FighterTuning Read(const engine::ContentReader& file);
};
