#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

class UIClaimRumble;
class UILoseRumble;
class UIMainRumble;
class UIPopupRumble;

// The rumble container: the ladder of seven maps, the briefing over it, the chest of a won map
// and the result of a lost one. Every showing plays the rumble music and opens on the ladder.
class UIRumble : public ControlUI {
 public:
  engine::Handle<UIMainRumble> main;
  engine::Handle<UIClaimRumble> claim;
  engine::Handle<UIPopupRumble> popup;
  engine::Handle<UILoseRumble> lose;

  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;
};
