/*
 * Showing the prompt freezes time, lays out the half or halves of the current mode and starts the
 * arrows' bobbing. LateUpdate then holds the freeze, keeps the hints on the last used device and
 * looks for a pad's start press. Touch buttons and pads both end in Play, which restores the time
 * scale and hides the prompt; going back goes through Back instead.
 */
#include "ui/hud/UIReady.h"

#include <algorithm>
#include <utility>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIOneForAllIngame.h"
#include "ui/hud/UIPause.h"
#include "ui/menus/UI.h"

void UIReady::Bind(engine::ui::NodeBinder& b) {
  b.Bind(left, "left");
  b.Bind(right, "right");
  b.Bind(rightBtn, "rightBtn");
  b.Bind(rightBtn1, "rightBtn1");
  b.Bind(rightBtn2, "rightBtn2");
  b.Bind(rightBtn3, "rightBtn3");
  b.Bind(rightBtn4, "rightBtn4");
  b.Bind(leftBtn, "leftBtn");
  b.Bind(leftArrowImg, "leftArrowImg");
  b.Bind(rightArrowImg, "rightArrowImg");
  b.Bind(fourBouts, "fourBouts");
  b.Value(speed, "speed");
  b.BindOwn(scope);
  b.Bind(leftHint, "left");
  b.Bind(rightHint, "right");
  b.Value(tapHint, "tapHint");
  b.Value(leftKeyHint, "leftKeyHint");
  b.Value(rightKeyHint, "rightKeyHint");
  b.Value(padHint, "padHint");
  b.Bind(fourBoutsHint, "fourBouts/hint");
  b.Value(fourBoutsKeyHint, "fourBoutsKeyHint");
  b.Value(fourBoutsPadHint, "fourBoutsPadHint");
  // Recorded once, when the prompt is made, so every showing starts the bobbing from here.
  leftArrowPos = leftArrowImg->transform().position();
  rightArrowPos = rightArrowImg->transform().position();
}

void UIReady::Awake() {
  // The six buttons share one handler; UpdateInformation decides which of them are visible in a
  // mode, so the handler needs no mode check.
  for (const auto* button : {&rightBtn, &rightBtn1, &rightBtn2, &rightBtn3, &rightBtn4, &leftBtn})
    (*button)->onClick.AddListener(*this, [this] { Play(); });
  scope->onBack.AddListener(*this, [this] { Back(); });
}

void UIReady::Play() {
  // Hiding the prompt is part of the start: while it stays active, LateUpdate sets the scale back
  // to 0 every frame.
  engine::Time::SetTimeScale(1);
  Show(false);
}

void UIReady::Back() {
  UIPause& pause = *UI::ins->ingame->pause;
  if (GameController::ins->gameMode == GameMode::Online)
    pause.Home();
  else
    pause.Show(true);
}

void UIReady::LateUpdate() {
  // Only a start button unfreezes the match while the prompt is up (a pause screen closed
  // over it would not).
  engine::Time::SetTimeScale(0);
  const bool reachable = engine::ui::UiInput::Of(scene()).IsReachable(object());
  // Stores this frame's answer and yields the previous one. It must run every frame, outside the
  // condition below, or the stored value would go stale.
  const bool wasReachable = std::exchange(reachableLastFrame_, reachable);
  ShowHints();
  const engine::Input* input = scene().GetService<engine::Input>();
  // A press counts only if the prompt was reachable in this frame and the last. If a pause screen
  // closes in frame 50, the press that closed it fails on wasReachable, and frame 51 is the first
  // that can start the match.
  if (input && reachable && wasReachable && engine::Time::frameCount() != shownFrame_ && StartPressed(*input)) Play();
}

bool UIReady::StartPressed(const engine::Input& input) const {
  if (input.GetPadDownAny(engine::PadButton::A)) return true;
  if (GameController::ins->gameMode != GameMode::OneForAll) return false;
  const auto& kicks = UIOneForAllIngame::kPadKicks;
  // Reads the same button list as the one-for-all display, so a change to its kicks changes the
  // start buttons too.
  return std::any_of(kicks.begin(), kicks.end(), [&input](engine::PadButton b) { return input.GetPadDownAny(b); });
}

void UIReady::ShowHints() {
  const engine::Input* input = scene().GetService<engine::Input>();
  // Without an input service the touch wording is used.
  const engine::InputDevice device = input ? input->lastDevice() : engine::InputDevice::Touch;
  const bool keys = device == engine::InputDevice::Keyboard, pad = device == engine::InputDevice::Pad;
  leftHint->SetText(pad ? padHint : keys ? leftKeyHint : tapHint);
  rightHint->SetText(pad ? padHint : keys ? rightKeyHint : tapHint);
  fourBoutsHint->SetText(pad ? fourBoutsPadHint : keys ? fourBoutsKeyHint : tapHint);
}

void UIReady::UpdateInformation() {
  ControlUI::UpdateInformation();
  // Compared before shownFrame_ is overwritten: a second call in the same frame finds the numbers
  // equal and stays silent.
  if (engine::Time::frameCount() != shownFrame_) AudioManager::ins->PlayAudioClip(ClipType::bell, false);
  shownFrame_ = engine::Time::frameCount();
  reachableLastFrame_ = true;
  engine::Time::SetTimeScale(0);
  // A routine stopped halfway leaves the arrows displaced, so they return to their recorded places
  // before Anim starts anew; otherwise each showing could add to the drift.
  leftArrowImg->transform().SetPosition(leftArrowPos);
  rightArrowImg->transform().SetPosition(rightArrowPos);
  StopRoutine(anim_);
  anim_ = StartRoutine(Anim());
  const GameMode mode = GameController::ins->gameMode;
  const bool oneForAll = mode == GameMode::OneForAll;
  const bool twoSides = mode == GameMode::TwoPlayer;
  // Two-player shows both halves, one-for-all shows neither and uses fourBouts, and the other
  // modes show the right half alone.
  left->SetActive(twoSides);
  right->SetActive(!oneForAll);
  // Each half points at its kick button with its own arrow.
  leftArrowImg->object().SetActive(twoSides);
  rightArrowImg->object().SetActive(!oneForAll);
  fourBouts->SetActive(oneForAll);
  // Pad B is a kick of four bouts, so there it starts the floor like the other three.
  scope->backOnPadB = !oneForAll;
  leftBtn->object().SetActive(twoSides);
  rightBtn->object().SetActive(!oneForAll);
  for (const auto* button : {&rightBtn1, &rightBtn2, &rightBtn3, &rightBtn4}) (*button)->object().SetActive(oneForAll);
  ShowHints();
}

// Each arrow takes 11 steps toward lower y and 11 back, ending where it began: at speed 1 that is
// 11 units each way, about 0.24 seconds per direction. The loop has no end of its own; it stops
// when UpdateInformation stops it or the prompt is hidden.
engine::Routine UIReady::Anim() {
  for (;;) {
    for (float direction : {-1.f, 1.f}) {
      for (int i = 0; i < kArrowSteps; ++i) {
        for (engine::ui::Image* arrow : {leftArrowImg.get(), rightArrowImg.get()}) {
          if (!arrow) continue;
          const engine::Vec3 at = arrow->transform().localPosition();
          arrow->transform().SetLocalPosition(at + engine::Vec3(0, direction * speed, 0));
        }
        // Waits in real time because the time scale is 0 while the prompt is up, and a scaled wait
        // would not advance.
        co_await engine::WaitRealtime(kArrowStepSeconds);
      }
    }
  }
}
