#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

class UIClaimOneForAll;
class UILoseOneForAll;
class UIMainOneForAll;
class UIPopupOneForAll;

// The one-for-all container: the tower, and over it the briefing of the current floor, the
// chest of a floor won or the result of a floor lost. Always entered on the tower, to its music.
//
// A climbed tower (all four floors won) starts again here: its refresh turns the counter from 4
// back to 0. The match hands the claim screen the floor it pays for, so the fourth floor's chest
// is shown and paid after that turn, over a tower already at its first floor.
class UIOneForAll : public ControlUI {
 public:
  engine::Handle<UIMainOneForAll> main;
  engine::Handle<UIPopupOneForAll> popup;
  engine::Handle<UILoseOneForAll> lose;
  engine::Handle<UIClaimOneForAll> claim;

  void UpdateInformation() override;
  void Bind(engine::ui::NodeBinder& binder) override;
};
