#pragma once
#include <array>
#include <chrono>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "ui/hud/KickButton.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Animator;
class Button;
class Text;
}  // namespace engine::ui

// The one-for-all display: a kick button under each of the four bouts along the bottom edge, a
// star per bout won over the slots of the wins the floor asks for, the pause button and the
// countdown, which presses in its last seconds (its colour and size, and a tick each second).
//
// One player steers all four fighters: each kick button (a KickButton) takes its own finger,
// its own key (D, F, J, K from left to right) and its own face button of the first pad, in the
// order of kPadKicks. While a pad is connected the buttons show its face buttons instead of
// the keys. Escape and pad Start pause; pad B is the fourth kick, not a way back.
class UIOneForAllIngame : public ControlUI {
 public:
  static constexpr int kBouts = 4;
  // Left to right: the left face button, the top one, the bottom one, the right one (the
  // diamond read from left to right, top before bottom).
  static constexpr std::array<engine::PadButton, kBouts> kPadKicks = {engine::PadButton::X, engine::PadButton::Y,
                                                                       engine::PadButton::A, engine::PadButton::B};

  std::vector<engine::Handle<engine::Object>> stars;  // star k stands for win k + 1
  std::vector<engine::Handle<engine::ui::Button>> jumpBtns;  // by arena, left to right
  engine::Handle<engine::ui::Button> pauseBtn;
  engine::Handle<engine::ui::Text> countTxt;
  engine::SpriteRef btnUpSpr, btnDownSpr;
  // The look: an empty star for each win the floor asks for, what each kick button shows for a
  // keyboard and for a pad (its children keyCap and padCap), and the countdown's animations
  // with the seconds it presses for.
  std::vector<engine::Handle<engine::Object>> slots;
  std::vector<engine::Handle<engine::Object>> keyCaps, padCaps;
  engine::Handle<engine::ui::Animator> countAnim;
  int hurrySeconds = 5;

  void UpdateInformation() override;
  // The bout of arena `index` is decided: its button goes; won, the next star pops in.
  void IncreaseTeams(int index);
  void DecreaseTeams(int index);
  // The floor is decided: the pause button is shut until the next floor's refresh.
  void DisablePause();
  void UpdateTextCount(std::chrono::seconds time);

  void Btn1OnDown() { kicks_[0].ShowPressed(); }
  void Btn1OnUp() { kicks_[0].ShowReleased(); }
  void Btn2OnDown() { kicks_[1].ShowPressed(); }
  void Btn2OnUp() { kicks_[1].ShowReleased(); }
  void Btn3OnDown() { kicks_[2].ShowPressed(); }
  void Btn3OnUp() { kicks_[2].ShowReleased(); }
  void Btn4OnDown() { kicks_[3].ShowPressed(); }
  void Btn4OnUp() { kicks_[3].ShowReleased(); }

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // The pad's kicks, and the faces of buttons held by a key or the pad.
  void Update() override;

 private:
  void ShowPadFaces(bool pad);

  std::array<KickButton, kBouts> kicks_;
  bool showsPad_ = false;
};
