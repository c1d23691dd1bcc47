#pragma once
#include <cstdint>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/EndgameMissionList.h"

namespace engine::ui {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The screen after a won online match. Opening it grants coinReward at once (the currency bar
// counts it up) and lists the missions; when a rewarded video is available it offers the spin:
// a video watched to its end draws a multiplier of 2, 3 or 5 (a third each) and spins 110 faces
// to a stop on it, after which claimXBtn takes coinReward times the multiplier in all. A video
// skipped or failed pays nothing and leaves the offer up. Claim, backBtn and Rematch keep the
// base reward only.
class UIWinOnline : public ControlUI {
 public:
  static constexpr int kSpinFaces = 110;
  static constexpr int kSteadyFaces = 70;   // the faces after which each stays 1.1 times longer
  static constexpr double kFirstFaceSeconds = 0.01;
  static constexpr double kSlowdown = 1.1;
  static constexpr const char* kCelebrateState = "celebrate";  // loops while the screen is up
  static constexpr const char* kSpunState = "spun";            // the face lands

  engine::Handle<engine::ui::Image> spinImg;
  engine::Handle<engine::ui::Button> backBtn, claimBtn, claimXBtn, rollBtn;
  // The mission rows, in `content`, from the row template `mission`.
  EndgameMissionList missions;
  int32_t coinReward = 0;  // from the screen file; never changed in play
  engine::Handle<engine::ui::Text> rateTxt;
  engine::Handle<engine::ui::Image> rateImg;
  engine::Handle<engine::ui::Text> coinRewardTxt, coinRateTxt;
  engine::SpriteRef x2, x3, x5;
  engine::Handle<engine::ui::Button> rematchBtn;
  int32_t rateReward = 2;  // the last spin's multiplier; read only after a new draw
  engine::Handle<engine::ui::Animator> animator;

  void UpdateInformation() override;
  void Roll();
  engine::Routine RollAnim();
  void Claim();
  void ClaimX();
  void Rematch();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // Leaving in the middle of a spin ends it; its looping sound must end with it.
  void OnDisable() override;

 private:
  // The video's answer: a watched one starts the spin, anything else changes nothing.
  void OnRewardedVideo(bool success);
  const engine::SpriteRef& Face(int face) const;  // 0: x2, 1: x3, 2: x5
  void ShowSpinOffer(bool shown);

  engine::RoutineHandle rollAnim_;  // one spin at a time
  bool spinning_ = false;           // the spin sound is looping
};
