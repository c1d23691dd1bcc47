/*
 * Shows the outcome of a won online match, pays its coins and runs the spin that can multiply
 * them. UpdateInformation pays the base reward and puts the widgets back to their starting state.
 * Roll asks for a video, OnRewardedVideo draws the multiplier into rateReward, and only then does
 * RollAnim play the faces and reveal claimXBtn. That button stays hidden until the spin has ended,
 * so a press on it finds a multiplier drawn since the screen was filled. RollAnim and OnDisable
 * share spinning_, which tells whether the looping sound still has to be stopped.
 */
#include "ui/modes/UIWinOnline.h"

#include <string>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/time/Clock.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIHome.h"
#include "ui/menus/UIMainMenu.h"

namespace {
// RollAnim picks its last sprite by these same values and Face by their positions, so a change
// here must be made in both.
constexpr int kMultipliers[] = {2, 3, 5};  // by face
constexpr int kMostCoinReward = 100000;    // times five stays far inside a balance
}  // namespace

void UIWinOnline::Bind(engine::ui::NodeBinder& b) {
  b.Bind(spinImg, "spinImg");
  b.Bind(backBtn, "backBtn");
  b.Bind(claimBtn, "claimBtn");
  b.Bind(claimXBtn, "claimXBtn");
  b.Bind(rollBtn, "rollBtn");
  missions.Bind(b, "content", "mission");
  b.Value(coinReward, "coinReward");
  // At the upper limit the largest product shown is 100000 * 5 = 500000, which an int32_t holds.
  if (coinReward < 1 || coinReward > kMostCoinReward)
    b.Fail("coinReward", "must be a whole number from 1 to " + std::to_string(kMostCoinReward));
  b.Bind(rateTxt, "rateTxt");
  b.Bind(rateImg, "rateImg");
  b.Bind(coinRewardTxt, "coinRewardTxt");
  b.Bind(coinRateTxt, "coinRateTxt");
  b.Bind(x2, "x2");
  b.Bind(x3, "x3");
  b.Bind(x5, "x5");
  b.Bind(rematchBtn, "rematchBtn");
  b.BindOwn(animator);
  // Both states are played by name later, so a missing one is reported while binding and not in
  // the middle of a spin.
  for (const char* state : {kCelebrateState, kSpunState})
    if (!animator->HasState(state)) b.Fail("animator", std::string("needs a state named \"") + state + "\"");
}

void UIWinOnline::Awake() {
  backBtn->onClick.AddListener(*this, [this] { Claim(); });
  claimBtn->onClick.AddListener(*this, [this] { Claim(); });
  claimXBtn->onClick.AddListener(*this, [this] { ClaimX(); });
  rollBtn->onClick.AddListener(*this, [this] { Roll(); });
  rematchBtn->onClick.AddListener(*this, [this] { Rematch(); });
}

void UIWinOnline::OnDisable() {
  // RollAnim clears spinning_ when the faces stop, so this acts only on a spin that was cut short.
  if (spinning_)
    if (AudioManager* audio = AudioManager::ins.get()) audio->StopAudio(ClipType::spin);
  spinning_ = false;
}

void UIWinOnline::UpdateInformation() {
  ControlUI::UpdateInformation();
  ShowSpinOffer(scene().RequireService<engine::AdService>().IsRewardedVideoAvailable());
  engine::Time::SetTimeScale(1);
  // Hides the button a former spin revealed; left up, it would let ClaimX pay by an old
  // rateReward.
  claimXBtn->object().SetActive(false);
  rateTxt->SetText("");
  coinRateTxt->SetText("");
  coinRewardTxt->SetText("+" + std::to_string(coinReward));
  UI::ins->mainMenu->general->Show(true);
  UI::ins->mainMenu->generalSetting->Show(false);
  // Each call pays, so this method must run once per won match.
  GameController::ins->UpdateCoin(coinReward);
  missions.Show();
  animator->Play(kCelebrateState, 0, 0.f);
}

// The face window goes with the offer: without a video there is nothing to spin.
void UIWinOnline::ShowSpinOffer(bool shown) {
  rollBtn->object().SetActive(shown);
  spinImg->object().SetActive(shown);
  rateImg->object().SetActive(shown);
}

void UIWinOnline::Roll() {
  // The video can outlast the screen, so the callback holds a handle and tests it instead of
  // capturing this.
  const engine::Handle<UIWinOnline> self(*this);
  scene().RequireService<engine::AdService>().ShowRewardedVideo([self](bool success) {
    if (UIWinOnline* screen = self.get()) screen->OnRewardedVideo(success);
  });
}

void UIWinOnline::OnRewardedVideo(bool success) {
  // A video that ends after the player left the screen spins nothing.
  if (!success || !object().activeInHierarchy()) return;
  AudioManager::ins->PlayButtonClick();
  // The result indexes three entries, so RangeInt must leave out its upper bound: 0, 1 or 2.
  rateReward = kMultipliers[scene().RequireService<engine::Random>().RangeInt(0, 3)];
  // With the button gone there is one spin per opening; UpdateInformation brings it back while a
  // video is available.
  rollBtn->object().SetActive(false);
  // Two routines running at once would both write rateImg and fight over the spin sound.
  StopRoutine(rollAnim_);
  rollAnim_ = StartRoutine(RollAnim());
}

engine::Routine UIWinOnline::RollAnim() {
  AudioManager::ins->PlayAudioClip(ClipType::spin, true);
  spinning_ = true;
  engine::Random& random = scene().RequireService<engine::Random>();
  // The faces are only a show: the multiplier was drawn before. No face comes twice in a row,
  // and the first is never x2.
  int randOld = 0;
  double time = kFirstFaceSeconds;
  for (int i = 0;;) {
    int face = random.RangeInt(0, 3);
    while (face == randOld) face = random.RangeInt(0, 3);
    rateImg->SetSprite(Face(face));
    randOld = face;
    co_await engine::WaitSeconds(time);
    // The test runs after the wait, so faces 0 to 71 stay 0.01 s each, face 72 stays 0.011 s, and
    // face 109, the last, about 0.37 s. The waits add up to roughly 4.7 s.
    if (i > kSteadyFaces) time *= kSlowdown;
    if (++i >= kSpinFaces) break;
  }
  AudioManager::ins->StopAudio(ClipType::spin);
  spinning_ = false;
  // Replaces the last random face with the one that matches the multiplier drawn before the spin.
  rateImg->SetSprite(rateReward == 2 ? x2 : rateReward == 3 ? x3 : x5);
  claimXBtn->object().SetActive(true);
  // A player on keys or a pad lands on the claim of what the spin won.
  engine::ui::UiInput& input = engine::ui::UiInput::Of(scene());
  if (input.lastInputSource() == engine::ui::InputSource::KeysOrPad) input.SetFocus(claimXBtn.get());
  rateTxt->SetText("x" + std::to_string(rateReward));
  coinRateTxt->SetText(std::to_string(coinReward * rateReward));
  animator->Play(kSpunState, 1, 0.f);
}

const engine::SpriteRef& UIWinOnline::Face(int face) const { return face == 0 ? x2 : face == 1 ? x3 : x5; }

void UIWinOnline::Claim() {
  AudioManager::ins->PlayButtonClick();
  UI::ins->mainMenu->BackToHome();
}

void UIWinOnline::ClaimX() {
  AudioManager::ins->PlayButtonClick();
  // The base reward was paid on opening, so only the rest is due. With a reward of 200 and x3 this
  // adds 200 * 2 = 400, which makes the 600 that coinRateTxt shows.
  GameController::ins->UpdateCoin(coinReward * (rateReward - 1));
  UI::ins->mainMenu->BackToHome();
}

void UIWinOnline::Rematch() {
  AudioManager::ins->PlayButtonClick();
  UI::ins->mainMenu->home->Online();
}
