/*
 * Runs the one-for-all display from three sides. Awake wires the buttons to the match controller,
 * the match reports decided bouts and the remaining time through the public methods, and Update
 * feeds keys and the first pad to the four kick buttons. Arrays of buttons, caps, kicks and pad
 * buttons share one index, the arena's, so their orders must agree. UpdateInformation undoes what
 * a floor changed: stars, hidden buttons, countdown look and the shut pause button.
 */
#include "ui/hud/UIOneForAllIngame.h"

#include <string>

#include "audio/AudioManager.h"
#include "match/GameController.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"

namespace {
// The countdown's animations: its look at rest, and the press of each of its last seconds.
constexpr const char* kCalm = "calm";
constexpr const char* kHurry = "hurry";

// What a kick button shows for one kind of input: a child of the button.
engine::Handle<engine::Object> CapOf(const engine::ui::NodeBinder& b, const engine::ui::Button& button,
                                     const std::string& buttonName, const char* cap) {
  engine::Object* found = button.object().Find(cap);
  // The next line dereferences `found`, so this relies on Fail not returning.
  if (!found) b.Fail(buttonName, std::string("needs a child named \"") + cap + "\"");
  return engine::Handle<engine::Object>(*found);
}

void ShowAll(const std::vector<engine::Handle<engine::Object>>& objects, bool shown) {
  for (const auto& o : objects) o->SetActive(shown);
}
}  // namespace

void UIOneForAllIngame::Bind(engine::ui::NodeBinder& b) {
  b.BindArray(stars, "stars", kBouts);
  b.BindArray(jumpBtns, "jumpBtns", kBouts);
  b.Bind(pauseBtn, "pauseBtn");
  b.Bind(countTxt, "countTxt");
  b.Bind(btnUpSpr, "btnUpSpr");
  b.Bind(btnDownSpr, "btnDownSpr");
  b.BindArray(slots, "slots", kBouts);
  // Comes after BindArray, which fills jumpBtns. The names built here, "jumpBtns0" to "jumpBtns3",
  // serve the error text.
  for (int i = 0; i < kBouts; ++i) {
    const std::string button = "jumpBtns" + std::to_string(i);
    keyCaps.push_back(CapOf(b, *jumpBtns[i], button, "keyCap"));
    padCaps.push_back(CapOf(b, *jumpBtns[i], button, "padCap"));
  }
  b.Bind(countAnim, "countTxt");
  b.Value(hurrySeconds, "hurrySeconds");
  // Checked while binding, so a missing state shows up at once and not at the first countdown.
  for (const char* state : {kCalm, kHurry})
    if (!countAnim->HasState(state)) b.Fail("countTxt", std::string("needs an animation state named \"") + state + "\"");
}

void UIOneForAllIngame::Awake() {
  pauseBtn->onClick.AddListener(*this, [] { GameController::ins->Pause(); });
  // In the order of jumpBtns: button 0 calls JumpRight, button 3 JumpRight4. The controller is
  // looked up at each click, not captured here.
  void (GameController::*const jumps[kBouts])() = {&GameController::JumpRight, &GameController::JumpRight2,
                                                   &GameController::JumpRight3, &GameController::JumpRight4};
  for (int i = 0; i < kBouts; ++i)
    kicks_[i].Attach(*this, *jumpBtns[i], btnDownSpr, btnUpSpr, [jump = jumps[i]] { (GameController::ins.get()->*jump)(); });
}

void UIOneForAllIngame::UpdateInformation() {
  ControlUI::UpdateInformation();
  for (KickButton& kick : kicks_) kick.ShowReleased();
  ShowAll(stars, false);
  for (const auto& button : jumpBtns) button->object().SetActive(true);
  const GameManager& profile = *GameManager::ins;
  const OnForAllRewardInfo* floor = profile.oneForAllRewardData.Floor(profile.OneForAllFloor());
  // A floor without data asks for 0 wins and hides every slot; a team of 3 shows slots 0, 1 and 2.
  const int team = floor ? floor->team : 0;
  for (int k = 0; k < static_cast<int>(slots.size()); ++k) slots[k]->SetActive(k < team);
  countAnim->Play(kCalm, 0, 0);
  pauseBtn->SetInteractable(true);
}

void UIOneForAllIngame::IncreaseTeams(int index) {
  DecreaseTeams(index);
  // The count must already include this win: at 2 it lights stars[1]. A count of 0 or past the
  // last star lights nothing.
  const int wins = GameController::ins->oneForAllTeams;
  if (wins >= 1 && wins <= static_cast<int>(stars.size())) stars[wins - 1]->SetActive(true);
}

void UIOneForAllIngame::DecreaseTeams(int index) {
  if (index >= 0 && index < kBouts) jumpBtns[index]->object().SetActive(false);
}

void UIOneForAllIngame::DisablePause() { pauseBtn->SetInteractable(false); }

void UIOneForAllIngame::UpdateTextCount(std::chrono::seconds time) {
  // The cast drops the remainder, which becomes the seconds: 75 gives 1 minute and 15, shown as
  // "1:15".
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(time);
  countTxt->SetText(std::to_string(minutes.count()) + ":" + std::to_string((time - minutes).count()));
  // With hurrySeconds at 5, a time of 6 returns here, while 5 and below restart the press and
  // tick.
  if (time.count() > hurrySeconds) return;
  countAnim->Play(kHurry, 0, 0);
  AudioManager::ins->PlayAudioClip(ClipType::tick, false);
}

void UIOneForAllIngame::ShowPadFaces(bool pad) {
  showsPad_ = pad;
  ShowAll(keyCaps, !pad);
  ShowAll(padCaps, pad);
}

void UIOneForAllIngame::Update() {
  const engine::Input* input = scene().GetService<engine::Input>();
  if (!input) return;
  const std::vector<int> pads = ConnectedPads(*input, 1);
  // The two sides are equal just when the caps are out of date: no pad while pad caps show, or a
  // pad while key caps show. The children are thus switched on a change, not every frame.
  if (pads.empty() == showsPad_) ShowPadFaces(!pads.empty());
  const int pad = pads.empty() ? -1 : pads.front();
  // Follow runs even with slot -1, since it also tracks the held keys.
  for (int i = 0; i < kBouts; ++i) kicks_[i].Follow(*input, {pad, kPadKicks[i]});
}
