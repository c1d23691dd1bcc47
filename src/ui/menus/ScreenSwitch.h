#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/ControlUI.h"

// The screens a container shows one at a time, each with the value of its field enumeration
// that shows it. A container states each screen once, in its Bind:
//
//   void UITwoPlayer::Bind(engine::ui::NodeBinder& b) {
//     screens_.Bind(b, endgame, "endgame", TwoPlayerField::Endgame)
//         .Bind(b, changeMap, "changeMap", TwoPlayerField::Map)
//         .Bind(b, loading, "loading", TwoPlayerField::Loading);
//   }
//   void UITwoPlayer::ChangeField(TwoPlayerField field) { screens_.Show(field); }
//
// Show calls Show(true) on the screen of the field and Show(false) on every other, in the order
// they were bound; a value no screen stands for hides them all.
template <class Field>
class ScreenSwitch {
 public:
  // Binds the container's field to its child `name` and lets `shownBy` show it.
  template <class Screen>
  ScreenSwitch& Bind(engine::ui::NodeBinder& b, engine::Handle<Screen>& field, std::string_view name, Field shownBy) {
    b.Bind(field, name);
    screens_.push_back({shownBy, engine::Handle<ControlUI>(field.get())});
    return *this;
  }

  void Show(Field field) const {
    for (const Entry& entry : screens_) entry.screen->Show(entry.shownBy == field);
  }

 private:
  struct Entry {
    Field shownBy;
    engine::Handle<ControlUI> screen;
  };
  std::vector<Entry> screens_;
};
