#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class Player;

// The keyboard driver: A kicks the left fighter, L the right one, on the development desktop only.
class GetInput : public engine::Component {
 public:
  engine::Handle<Player> player;

  static constexpr int kLeftKey = 97;    // A
  static constexpr int kRightKey = 108;  // L

  void OnEditor();
  // The phone has no keys to read.
  void OnAndroid() {}

 protected:
  void Update() override;
};
