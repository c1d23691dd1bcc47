#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Template.h"
#include "platform/ui/FocusFollower.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class ScrollList;
}  // namespace engine::ui

// The fighter picker: one row per owned character, for the side in isLeft. Keys and pads
// start on the first row, and the list keeps the focused row in view.
class UIChange : public ControlUI, public engine::ui::FocusFollower {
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

  void OnDescendantFocused(engine::Object& focused) override;
  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::ui::ScrollList> list_;  // the scrolling list holding contentTrn, if any
};
