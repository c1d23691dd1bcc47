#include "ui/hud/UITwoPlayerIngame.h"

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"

void UITwoPlayerIngame::Bind(engine::ui::NodeBinder& b) {
  b.BindArray(leftStars, "leftStars", GameController::kWinningPoints);
  b.BindArray(rightStars, "rightStars", GameController::kWinningPoints);
  b.Bind(pauseBtn, "pauseBtn");
  b.Bind(leftBtn, "leftBtn");
  b.Bind(rightBtn, "rightBtn");
  b.Bind(leftBtnDownSpr, "leftBtnDownSpr");
  b.Bind(leftBtnUpSpr, "leftBtnUpSpr");
  b.Bind(rightBtnDownSpr, "rightBtnDownSpr");
  b.Bind(rightBtnUpSpr, "rightBtnUpSpr");
  b.Bind(go, "go");
}

// The faces follow the finger; the clicks kick.
void UITwoPlayerIngame::Awake() {
  pauseBtn->onClick.AddListener(*this, [] { GameController::ins->Pause(); });
  leftBtn->onClick.AddListener(*this, [] { GameController::ins->JumpLeft(); });
  rightBtn->onClick.AddListener(*this, [] { GameController::ins->JumpRight(); });
  leftBtn->onPress.AddListener(*this, [this] { OnBtnLeftDown(); });
  leftBtn->onRelease.AddListener(*this, [this] { OnBtnLeftUp(); });
  rightBtn->onPress.AddListener(*this, [this] { OnBtnRightDown(); });
  rightBtn->onRelease.AddListener(*this, [this] { OnBtnRightUp(); });
}

void UITwoPlayerIngame::UpdateInformation() {
  ControlUI::UpdateInformation();
  OnBtnRightUp();
  OnBtnLeftUp();
  leftHeld_ = rightHeld_ = false;  // a key still held shows its face down again next frame
  for (const auto& star : leftStars) star->SetActive(false);
  for (const auto& star : rightStars) star->SetActive(false);
}

namespace {
void ShowStar(const std::vector<engine::Handle<engine::Object>>& stars, int points) {
  if (points >= 1 && points <= static_cast<int>(stars.size())) stars[points - 1]->SetActive(true);
}

// The pads that kick, by slot; -1 for a side no pad plays.
struct KickPads {
  int left = -1, right = -1;
};

KickPads KickPadsOf(const engine::Input& input) {
  int connected[2] = {-1, -1};
  int count = 0;
  for (int pad = 0; pad < input.padSlotCount() && count < 2; ++pad)
    if (input.IsPadConnected(pad)) connected[count++] = pad;
  if (count == 1) return {-1, connected[0]};
  return {connected[0], connected[1]};
}
}  // namespace

void UITwoPlayerIngame::IncreaseLeftScore() { ShowStar(leftStars, GameController::ins->twoPlayerLeftPoint); }
void UITwoPlayerIngame::IncreaseRightScore() { ShowStar(rightStars, GameController::ins->twoPlayerRightPoint); }

void UITwoPlayerIngame::DisablePause() {
  go->SetActive(true);
  pauseBtn->SetInteractable(false);
}

void UITwoPlayerIngame::EnablePause() {
  go->SetActive(false);
  pauseBtn->SetInteractable(true);
}

void UITwoPlayerIngame::OnBtnLeftDown() { leftBtn->SetFace(leftBtnDownSpr); }
void UITwoPlayerIngame::OnBtnLeftUp() { leftBtn->SetFace(leftBtnUpSpr); }
void UITwoPlayerIngame::OnBtnRightDown() { rightBtn->SetFace(rightBtnDownSpr); }
void UITwoPlayerIngame::OnBtnRightUp() { rightBtn->SetFace(rightBtnUpSpr); }

struct UITwoPlayerIngame::KickSide {
  engine::ui::Button& button;
  bool& held;
  void (UITwoPlayerIngame::*down)();
  void (UITwoPlayerIngame::*up)();
};

// A pad's A taps the button as a finger would: nothing while the ready prompt or the pause
// screen lies over the display. The key is the button's own hotkey, which the interface
// clicks by itself.
void UITwoPlayerIngame::FollowKickInput(const engine::Input& input, const KickSide& side, int pad) {
  if (pad >= 0 && input.GetPadDown(engine::PadButton::A, pad)) side.button.SimulateClick();
  const bool held = (side.button.hotkey != 0 && input.GetKey(side.button.hotkey)) ||
                    (pad >= 0 && input.GetPad(engine::PadButton::A, pad));
  if (held != side.held) (this->*(held ? side.down : side.up))();
  side.held = held;
}

void UITwoPlayerIngame::Update() {
  const engine::Input* input = scene().GetService<engine::Input>();
  if (!input) return;
  const KickPads pads = KickPadsOf(*input);
  FollowKickInput(*input, {*leftBtn, leftHeld_, &UITwoPlayerIngame::OnBtnLeftDown, &UITwoPlayerIngame::OnBtnLeftUp},
                  pads.left);
  FollowKickInput(*input, {*rightBtn, rightHeld_, &UITwoPlayerIngame::OnBtnRightDown, &UITwoPlayerIngame::OnBtnRightUp},
                  pads.right);
  if (input->GetPadDownAny(engine::PadButton::Start)) pauseBtn->SimulateClick();
}
