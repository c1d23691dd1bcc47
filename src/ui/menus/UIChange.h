#pragma once
#include "platform/core/Handle.h"
#include "scene/PooledList.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/HeroChange.h"

namespace engine::ui {
class Button;
}

// The fighter picker: one row per owned character, for the side in isLeft. Keys and pads
// start on the first row, and the list keeps the focused row in view.
class UIChange : public ControlUI {
 public:
  bool isLeft = false;
  // The rows, in contentTrn (a scrolling list), made from the pooled template characterObj.
  PooledList<HeroChange> characters;
  engine::Handle<engine::ui::Button> closeBtn;

  void Show(bool value, bool left) {
    isLeft = left;
    ControlUI::Show(value);
  }
  using ControlUI::Show;
  void Close() { Show(false); }
  void UpdateInformation() override;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
