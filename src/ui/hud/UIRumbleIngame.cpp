/*
 * Showing the display resets it to the released button, the current team count and no win effects.
 * During play Update feeds the keys and the first pad to kick_ and turns a pad's Start into a
 * click on the pause button. The win's confetti and caption are started separately, by
 * ShowConfetti and Win, and stay up until the next refresh or hiding.
 */
#include "ui/hud/UIRumbleIngame.h"

#include <string>

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"

namespace {
// A win bursts at least one confetti piece: confetti0, confetti1, ... in the file.
constexpr size_t kLeastConfetti = 1;
}  // namespace

void UIRumbleIngame::Bind(engine::ui::NodeBinder& b) {
  b.Bind(teamText, "teamText");
  b.Bind(jumpBtn, "jumpBtn");
  b.Bind(pauseBtn, "pauseBtn");
  b.Bind(btnDownSpr, "btnDownSpr");
  b.Bind(btnUpSpr, "btnUpSpr");
  b.BindArray(confetti, "confetti", kLeastConfetti);
  b.Bind(winTxt, "winTxt");
}

void UIRumbleIngame::Awake() {
  pauseBtn->onClick.AddListener(*this, [] { GameController::ins->Pause(); });
  kick_.Attach(*this, *jumpBtn, btnDownSpr, btnUpSpr, [] { GameController::ins->JumpRight(); });
}

void UIRumbleIngame::UpdateInformation() {
  ControlUI::UpdateInformation();
  ShowTeams();
  ButtonOnUp();
  winTxt->object().SetActive(false);
  for (const auto& piece : confetti) piece->SetActive(false);
}

void UIRumbleIngame::DecreaseTeam() { ShowTeams(); }

// Reads the controller's count instead of keeping one, so rumbleTeams must be up to date before
// the call.
void UIRumbleIngame::ShowTeams() { teamText->SetText(std::to_string(GameController::ins->rumbleTeams) + " teams left"); }

void UIRumbleIngame::ShowConfetti() {
  for (const auto& piece : confetti) piece->SetActive(true);
}

void UIRumbleIngame::Win() { StartRoutine(WinAnim()); }

engine::Routine UIRumbleIngame::WinAnim() {
  engine::Transform& caption = winTxt->transform();
  winTxt->object().SetActive(true);
  // The scale runs from 5.4 through twelve steps of 0.4 to 0.6, below normal size, and the last
  // step up brings it to 1. The thirteen waits take about 0.22 seconds of real time.
  float scale = kWinStartScale;
  caption.SetLocalScale({scale, scale, scale});
  co_await engine::WaitRealtime(kWinStepSeconds);
  for (int i = 0; i < kWinShrinkSteps; ++i) {
    scale -= kWinScaleStep;
    caption.SetLocalScale({scale, scale, scale});
    co_await engine::WaitRealtime(kWinStepSeconds);
  }
  scale += kWinScaleStep;
  caption.SetLocalScale({scale, scale, scale});
}

void UIRumbleIngame::Update() {
  const engine::Input* input = scene().GetService<engine::Input>();
  if (!input) return;
  const std::vector<int> pads = ConnectedPads(*input, 1);
  // Follow runs even with no pad connected, on an empty KickPad, since the kick keys are followed
  // there too.
  kick_.Follow(*input, pads.empty() ? KickPad{} : KickPad{pads.front()});
  // Start is taken from any pad, unlike the kick, and goes through the button so that it shares
  // the click handler set in Awake.
  if (input->GetPadDownAny(engine::PadButton::Start)) pauseBtn->SimulateClick();
}
