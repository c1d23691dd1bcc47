#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

class UIChangeEnemyOnline;
class UILoseOnline;
class UIWinOnline;

// The online mode's screens in the main menu: the opponent search and the two result screens.
// Showing it starts the online music and hides all three; whoever shows it shows one of them.
class UIOnline : public ControlUI {
 public:
  engine::Handle<UIChangeEnemyOnline> changeEnemy;
  engine::Handle<UIWinOnline> win;
  engine::Handle<UILoseOnline> lose;

  void UpdateInformation() override;
  void Bind(engine::ui::NodeBinder& binder) override;
};
