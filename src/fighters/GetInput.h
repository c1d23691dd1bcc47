#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Device;
}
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
  // Finds the scene's device once: it outlives every fighter, and every frame asks it.
  void Start() override;
  void Update() override;

 private:
  const engine::Device* device_ = nullptr;
};
