/*
 * Connects the online display to the match: a click on the kick button makes the right fighter
 * jump, and score reports light stars from the controller's point counts. Leaving goes through the
 * home button, whose click opens the dialog. UpdateInformation closes that dialog, releases the
 * kick button's face and puts out every star.
 */
#include "ui/hud/UIOnlineIngame.h"

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/hud/UIOutOnline.h"

void UIOnlineIngame::Bind(engine::ui::NodeBinder& b) {
  b.BindArray(enemyStars, "enemyStars", GameController::kWinningPoints);
  b.BindArray(playerStars, "playerStars", GameController::kWinningPoints);
  b.Bind(homeBtn, "homeBtn");
  b.Bind(jumpBtn, "jumpBtn");
  b.Bind(buttonUpSpr, "buttonUpSpr");
  b.Bind(buttonDownSpr, "buttonDownSpr");
  b.Bind(outOnline, "outOnline");
  b.Bind(go, "go");
}

void UIOnlineIngame::Awake() {
  homeBtn->onClick.AddListener(*this, [this] { Home(); });
  kick_.Attach(*this, *jumpBtn, buttonDownSpr, buttonUpSpr, [] { GameController::ins->JumpRight(); });
}

void UIOnlineIngame::UpdateInformation() {
  ControlUI::UpdateInformation();
  outOnline->Show(false);
  OnJumpBtnUp();
  for (const auto& star : enemyStars) star->SetActive(false);
  for (const auto& star : playerStars) star->SetActive(false);
}

namespace {
// Lights the one star for the newest point and leaves earlier ones as they are, so the count must
// be raised before the call: 3 lights stars[2]. Counts of 0 or past the last star are ignored.
void ShowStar(const std::vector<engine::Handle<engine::Object>>& stars, int points) {
  if (points >= 1 && points <= static_cast<int>(stars.size())) stars[static_cast<size_t>(points - 1)]->SetActive(true);
}
}  // namespace

void UIOnlineIngame::IncreaseLeftScore() { ShowStar(enemyStars, GameController::ins->onlineLeftPoint); }
void UIOnlineIngame::IncreaseRightScore() { ShowStar(playerStars, GameController::ins->onlineRightPoint); }

void UIOnlineIngame::DisableHome() {
  go->SetActive(true);
  homeBtn->SetInteractable(false);
}

void UIOnlineIngame::EnableHome() {
  go->SetActive(false);
  homeBtn->SetInteractable(true);
}

void UIOnlineIngame::Home() { outOnline->Show(true); }

void UIOnlineIngame::Update() {
  const engine::Input* input = scene().GetService<engine::Input>();
  if (!input) return;
  const std::vector<int> pads = ConnectedPads(*input, 1);
  kick_.Follow(*input, pads.empty() ? KickPad{} : KickPad{pads.front()});
  // Start on whichever pad clicks the button instead of calling Home, so a shut home button stops
  // it too.
  if (input->GetPadDownAny(engine::PadButton::Start)) homeBtn->SimulateClick();
}
