#pragma once
#include "audio/BgMusicType.h"
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/EndgameMissionList.h"

namespace engine::ui {
class Button;
}

// The result of a lost map or floor, over the mode's own menu (already started again from its
// beginning): a row for each of the player's missions (the container `content`, rows of the
// template `questObj`) and the way back to that menu, to the mode's music.
class ModeLoseScreen : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> backBtn;
  EndgameMissionList missions;

  void UpdateInformation() override;
  void Back();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  explicit ModeLoseScreen(BgMusicType music) : music_(music) {}
  void Awake() override;

 private:
  BgMusicType music_;
};
