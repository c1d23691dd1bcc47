#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}
class Player;

// One fighter pair, on the root of the pair template. The fields are wired by the template.
// Outside two-player it measures how far its tracked body has spun, through full turns, and
// advances the flip missions once each when the spread passes two and three turns.
class PlayObject : public engine::Component {
 public:
  engine::Handle<Player> left;
  engine::Handle<Player> right;
  engine::Handle<engine::Object> obj;  // the tracked body: the camera follows it, its spin is measured
  int32_t index = 0;
  float minRotation = 0;
  float maxRotation = 0;
  bool isRotate3 = false;
  bool isRotate2 = false;
  engine::Handle<engine::Object> cd;  // marks the human-steered fighter

  static constexpr float kTwoTurns = 720, kThreeTurns = 1080;

 protected:
  void Start() override;
  void Update() override;
};
