#pragma once
#include <vector>

#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class FocusScope;
}  // namespace engine::ui

// The tower: four floors stacked from the first at the bottom. Only the current floor has its
// button (which opens its briefing) and its decoration, which lights it; each floor still to
// climb shows its star, each floor climbed its tick.
class UIMainOneForAll : public ControlUI {
 public:
  static constexpr int kFloors = 4;

  std::vector<engine::Handle<engine::ui::Button>> pressBtns;  // by floor
  std::vector<engine::Handle<engine::Object>> starImgs;       // by floor
  engine::Handle<engine::ui::Button> backBtn;
  std::vector<engine::Handle<engine::Object>> objs;        // by floor: shown with its button
  std::vector<engine::Handle<engine::Object>> clearedImgs;  // by floor: climbed
  engine::Handle<engine::ui::FocusScope> scope;  // keys and pads start on the current floor

  void UpdateInformation() override;
  // Every floor's button: the briefing of the current floor.
  void Press();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
