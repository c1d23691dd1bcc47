#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/ScreenSwitch.h"
#include "ui/menus/TwoPlayerField.h"

class UIChangeMap;
class UILoading2P;
class UITwoPlayerEndGame;

// The two-player container: map and fighter choice, the face-off before a match, the end
// screen. Always entered on the map choice.
class UITwoPlayer : public ControlUI {
 public:
  engine::Handle<UITwoPlayerEndGame> endgame;
  engine::Handle<UIChangeMap> changeMap;
  engine::Handle<UILoading2P> loading;

  void ChangeField(TwoPlayerField field);
  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  ScreenSwitch<TwoPlayerField> screens_;
};
