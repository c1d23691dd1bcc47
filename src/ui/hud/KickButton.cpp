#include "ui/hud/KickButton.h"

#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInput.h"

std::vector<int> ConnectedPads(const engine::Input& input, int most) {
  std::vector<int> pads;
  for (int pad = 0; pad < input.padSlotCount() && static_cast<int>(pads.size()) < most; ++pad)
    if (input.IsPadConnected(pad)) pads.push_back(pad);
  return pads;
}

void KickButton::Attach(const engine::Component& owner, engine::ui::Button& button, engine::SpriteRef pressedFace,
                        engine::SpriteRef releasedFace, std::function<void()> kick) {
  button_ = button;
  pressedFace_ = std::move(pressedFace);
  releasedFace_ = std::move(releasedFace);
  button.onClick.AddListener(owner, std::move(kick));
  button.onPress.AddListener(owner, [this] { ShowPressed(); });
  button.onRelease.AddListener(owner, [this] { ShowReleased(); });
}

void KickButton::ShowPressed() {
  button_->SetFace(pressedFace_);
  showsPressed_ = true;
}

void KickButton::ShowReleased() {
  button_->SetFace(releasedFace_);
  showsPressed_ = false;
}

void KickButton::Follow(const engine::Input& input, KickPad pad) {
  engine::ui::Button& button = *button_;
  // A press in the frame a layer over the display went away was meant for that layer: the
  // pause screen's B, or its A on Continue.
  const bool reachable = engine::ui::UiInput::Of(button.scene()).IsReachable(button.object());
  if (pad.slot >= 0 && reachableBefore_ && input.GetPadDown(pad.button, pad.slot)) button.SimulateClick();
  reachableBefore_ = reachable;
  const bool held = button.HotkeyHeld(input) || (pad.slot >= 0 && input.GetPad(pad.button, pad.slot));
  // A tap or a lifted finger while a key is held leaves the face released: held, it goes down again.
  if (held && !showsPressed_)
    ShowPressed();
  else if (!held && held_)
    ShowReleased();
  held_ = held;
}
