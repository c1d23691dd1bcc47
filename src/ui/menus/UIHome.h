#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Button;
}

// Where every visit to the menu starts: the four modes and the character shop.
class UIHome : public ControlUI {
 public:
  engine::Handle<engine::ui::Button> oneForAllBtn;
  engine::Handle<engine::ui::Button> twoPlayerBtn;
  engine::Handle<engine::ui::Button> onlineBtn;
  engine::Handle<engine::ui::Button> rumbleBtn;
  engine::Handle<engine::ui::Button> changeCharacterBtn;

  void UpdateInformation() override;
  void OnePlayer();
  void TwoPlayer();
  // The online mode's opponent search, or without any network the no-connection overlay; the
  // online result screens' rematch and the overlay's try-again call this too.
  void Online();
  void Mode4();
  void ChangeCharacter();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
