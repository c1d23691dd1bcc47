#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

// The fighter picker: one row per owned character, for the side in isLeft.
class UIChange : public ControlUI {
 public:
  bool isLeft = false;
  engine::Handle<engine::Object> contentTrn;  // parent of the rows
  const engine::Template* characterObj = nullptr;  // the pooled row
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
