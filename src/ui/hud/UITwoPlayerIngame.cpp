/*
 * Two KickButtons carry the players' kicks to the controller's JumpLeft and JumpRight, and Update
 * tells each which pad is its own this frame. Scores live in GameController: the Increase methods
 * read a total and light the matching star. A refresh releases both buttons and clears all stars,
 * but leaves the pause cover as DisablePause or EnablePause last set it.
 */
#include "ui/hud/UITwoPlayerIngame.h"

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Tween.h"

void UITwoPlayerIngame::Bind(engine::ui::NodeBinder& b) {
  // The winning score sets how many stars each side needs, one for each point a player can reach.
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

void UITwoPlayerIngame::Awake() {
  pauseBtn->onClick.AddListener(*this, [] { GameController::ins->Pause(); });
  leftKick_.Attach(*this, *leftBtn, leftBtnDownSpr, leftBtnUpSpr, [] { GameController::ins->JumpLeft(); });
  rightKick_.Attach(*this, *rightBtn, rightBtnDownSpr, rightBtnUpSpr, [] { GameController::ins->JumpRight(); });
}

void UITwoPlayerIngame::UpdateInformation() {
  ControlUI::UpdateInformation();
  OnBtnRightUp();
  OnBtnLeftUp();
  for (const auto& star : leftStars) star->SetActive(false);
  for (const auto& star : rightStars) star->SetActive(false);
}

namespace {
// The star pops in with a pop.
void ShowStar(const std::vector<engine::Handle<engine::Object>>& stars, int points) {
  // Points count from 1 and stars from 0: a total of 3 lights stars[2]. A total of 0, or one
  // beyond the row, has no star and is ignored.
  if (points < 1 || points > static_cast<int>(stars.size())) return;
  engine::Object& star = *stars[points - 1];
  star.SetActive(true);
  engine::ui::Tween::Scale(star, 0.2f, 1, 0.45f, engine::anim::Ease::OutBack);
  AudioManager::ins->PlayAudioClip(ClipType::pop, false);
}

// The pads that kick for each side this frame.
struct SidePads {
  KickPad left, right;
};

// Worked out anew every frame, so when a second pad connects, the first one moves from the right
// side to the left.
SidePads PadsOfTheSides(const engine::Input& input) {
  const std::vector<int> pads = ConnectedPads(input, 2);
  if (pads.size() == 1) return {{}, {pads[0]}};
  if (pads.size() == 2) return {{pads[0]}, {pads[1]}};
  return {};
}
}  // namespace

// The controller must have raised the point already. Only the newest star is lit; earlier ones
// stay on from their own calls.
void UITwoPlayerIngame::IncreaseLeftScore() { ShowStar(leftStars, GameController::ins->twoPlayerLeftPoint); }
void UITwoPlayerIngame::IncreaseRightScore() { ShowStar(rightStars, GameController::ins->twoPlayerRightPoint); }

void UITwoPlayerIngame::DisablePause() {
  go->SetActive(true);
  // The cover alone would stop only a finger; turning the button itself off also stops clicks that
  // come from keys or pads.
  pauseBtn->SetInteractable(false);
}

void UITwoPlayerIngame::EnablePause() {
  go->SetActive(false);
  pauseBtn->SetInteractable(true);
}

void UITwoPlayerIngame::Update() {
  const engine::Input* input = scene().GetService<engine::Input>();
  if (!input) return;
  // A side without a pad gets an empty KickPad, and its button still follows its keys.
  const SidePads pads = PadsOfTheSides(*input);
  leftKick_.Follow(*input, pads.left);
  rightKick_.Follow(*input, pads.right);
}
