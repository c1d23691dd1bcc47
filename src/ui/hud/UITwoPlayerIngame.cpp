#include "ui/hud/UITwoPlayerIngame.h"

#include "match/GameController.h"
#include "platform/core/Object.h"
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
  for (const auto& star : leftStars) star->SetActive(false);
  for (const auto& star : rightStars) star->SetActive(false);
}

namespace {
void ShowStar(const std::vector<engine::Handle<engine::Object>>& stars, int points) {
  if (points >= 1 && points <= static_cast<int>(stars.size())) stars[points - 1]->SetActive(true);
}
}  // namespace

void UITwoPlayerIngame::IncreaseLeftScore() { ShowStar(leftStars, GameController::ins->twoPlayerLeftPoint); }
void UITwoPlayerIngame::IncreaseRightScore() { ShowStar(rightStars, GameController::ins->twoPlayerRightPoint); }
void UITwoPlayerIngame::DisablePause() { go->SetActive(true); }
void UITwoPlayerIngame::EnablePause() { go->SetActive(false); }
void UITwoPlayerIngame::OnBtnLeftDown() { leftBtn->SetFace(leftBtnDownSpr); }
void UITwoPlayerIngame::OnBtnLeftUp() { leftBtn->SetFace(leftBtnUpSpr); }
void UITwoPlayerIngame::OnBtnRightDown() { rightBtn->SetFace(rightBtnDownSpr); }
void UITwoPlayerIngame::OnBtnRightUp() { rightBtn->SetFace(rightBtnUpSpr); }
