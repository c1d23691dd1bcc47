#pragma once
#include "platform/core/Handle.h"

namespace engine::ui {
class Button;
class FocusScope;
class NodeBinder;
}  // namespace engine::ui
class AuraAnim;
class ChestAnim;

// The chest of a claim screen with its two buttons: closed behind Open, then opening over its
// aura with Claim in Open's place, the keys' and pads' focus going along. What the chest holds
// and pays is the screen's own.
struct ChestClaim {
  engine::Handle<engine::ui::Button> openBtn, claimBtn;
  engine::Handle<ChestAnim> chest;
  engine::Handle<AuraAnim> aura;
  engine::Handle<engine::ui::FocusScope> scope;  // the screen's own

  // openBtn, claimBtn, chest and chest/aura below the screen, and its own focus scope.
  void Bind(const engine::ui::NodeBinder& binder);
  // The chest of `design` closed, Open showing and focused.
  void ShowClosed(int design);
  // The click, the aura and the chest's opening (whose end reveals the reward), Claim in
  // Open's place.
  void Open(int design);
  // The click of Claim, the aura put away.
  void Claimed();
};
