/*
 * Play switches the overlay on, picks one side's text for the callout, starts the scale and fade
 * tweens on it and on the glow, and punches the camera if the moment has a landing. FadeAway then
 * holds, fades what is lit and hides the overlay.
 */
#include "ui/hud/UIPointMoment.h"

#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/render/CameraFollow.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"

using engine::anim::Ease;
using engine::ui::Tween;

void UIPointMoment::Bind(engine::ui::NodeBinder& b) {
  b.Bind(leftTxt, "leftTxt");
  b.Bind(rightTxt, "rightTxt");
  b.Bind(glow, "glow");
  b.Value(pointWord, "pointWord");
  b.Value(matchWord, "matchWord");
  b.Value(holdSeconds, "holdSeconds");
  b.Value(matchScale, "matchScale");
  b.Value(punchReach, "punchReach");
  b.Value(punchZoom, "punchZoom");
  b.Value(punchSeconds, "punchSeconds");
}

void UIPointMoment::UpdateInformation() {
  ControlUI::UpdateInformation();
  leftTxt->object().SetActive(false);
  rightTxt->object().SetActive(false);
  glow->SetActive(false);
}

void UIPointMoment::Play(const PointMoment& moment) {
  // This runs UpdateInformation, which turns both texts and the glow off, so a callout left from
  // the other side cannot stay lit beside the new one.
  Show(true);
  engine::ui::Text& callout = moment.leftScored ? *leftTxt : *rightTxt;
  callout.SetText(moment.matchPoint ? matchWord : pointWord);
  const float size = moment.matchPoint ? matchScale : 1;
  callout.object().SetActive(true);
  // With the default matchScale a match point shrinks from 3.12 to 1.3, an ordinary point from 2.4
  // to 1.
  Tween::Scale(callout.object(), 2.4f * size, size, 0.35f, Ease::OutBack);
  Tween::Fade(callout.object(), 0, 1, 0.12f);
  glow->SetActive(true);
  Tween::Scale(*glow, 0.3f * size, size, 0.45f, Ease::OutCubic);
  Tween::Fade(*glow, 0, 1, 0.2f);
  if (moment.landing)
    if (engine::CameraFollow* camera = GameController::ins->mainCamera.get())
      camera->Punch(*moment.landing, punchReach, punchZoom, punchSeconds);
  // Ends the FadeAway of a moment still standing, whose older timer would otherwise hide this one
  // early.
  StopAllRoutines();
  StartRoutine(FadeAway());
}

engine::Routine UIPointMoment::FadeAway() {
  co_await engine::WaitRealtime(holdSeconds);
  for (engine::Object* shown : {&leftTxt->object(), &rightTxt->object(), glow.get()})
    if (shown->activeSelf()) Tween::Fade(*shown, 1, 0, kFadeSeconds, Ease::InCubic);
  co_await engine::WaitRealtime(kFadeSeconds);
  Show(false);
}
