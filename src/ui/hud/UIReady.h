#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Input;
class Object;
}  // namespace engine
namespace engine::ui {
class Button;
class FocusScope;
class Image;
class Text;
}  // namespace engine::ui

// The prompt before every rally: the match stands frozen until a start button is tapped (or
// its key pressed, or any pad's A). Its arrows bob on real time meanwhile, pointing at the kick
// buttons. Each half's hint names the way to start of the device the player used last: a tap
// on a touch screen or with the mouse, its key on a keyboard, A on a pad. It lies over the match
// as a modal layer, so nothing under it (a kick, the pause button) acts while it is up; Escape,
// pad B and pad Start do here what the mode's display offers for them (see Back).
class UIReady : public ControlUI {
 public:
  engine::Handle<engine::Object> left, right;
  engine::Handle<engine::ui::Button> rightBtn;
  engine::Handle<engine::ui::Button> rightBtn1, rightBtn2, rightBtn3, rightBtn4;
  engine::Handle<engine::ui::Button> leftBtn;
  engine::Handle<engine::ui::Image> leftArrowImg, rightArrowImg;
  // One-for-all's own hint, with an arrow over each of its four kick buttons, in place of the
  // two halves, which name the other modes' keys and point at their corners.
  engine::Handle<engine::Object> fourBouts;
  engine::Handle<engine::ui::FocusScope> scope;  // its keys' and pads' way back
  float speed = 1;
  engine::Vec3 leftArrowPos, rightArrowPos;
  engine::Handle<engine::ui::Text> leftHint, rightHint;  // the texts of the two halves
  engine::Handle<engine::ui::Text> fourBoutsHint;       // the one text over four bouts
  std::string tapHint, leftKeyHint, rightKeyHint, padHint;
  std::string fourBoutsKeyHint, fourBoutsPadHint;  // any of one-for-all's four kicks starts

  static constexpr int kArrowSteps = 11;
  static constexpr double kArrowStepSeconds = 0.022;

  // Unfreezes the match and hides the prompt.
  void Play();
  // The way out of the prompt: the pause screen over it, for the modes whose display has a
  // pause button; the online display has none, and its match is left for home as the pause
  // screen's home button leaves one.
  void Back();
  void UpdateInformation() override;
  engine::Routine Anim();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // A pad's start (StartPressed) starts the match. Taken after the displays' Update, which saw
  // the prompt still up, so the press that starts a rally does not also kick; a press in the
  // frame the prompt appeared was meant for the rally before, and one while a layer lay over the
  // prompt (the pause screen, an ad card), or that closed it, was meant for that layer.
  void LateUpdate() override;
  // A pad's press that starts the match: A, and in one-for-all each of its pad kicks.
  bool StartPressed(const engine::Input& input) const;

 private:
  bool reachableLastFrame_ = true;  // nothing lay over it at its last LateUpdate, or since it showed
  // The hints for the device used last.
  void ShowHints();

  // The match start puts the prompt up more than once in one frame: that is one showing, with
  // one bell and one bobbing.
  int64_t shownFrame_ = -1;
  engine::RoutineHandle anim_;
};
