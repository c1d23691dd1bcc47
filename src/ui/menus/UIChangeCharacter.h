#pragma once
#include "platform/core/Handle.h"
#include "profile/Cost.h"
#include "ui/menus/ChangeCharacterField.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/ScreenSwitch.h"

namespace engine::ui {
class Button;
}
class UIChangeCharacterCoin;
class UIChangeCharacterDiamond;
class UIChangeCharacterList;
class UIChangeCharacterVideo;

// The character shop: three tabs of characters sold for coins, diamonds and videos. The coins
// and diamonds stay in sight above it; the settings do not. Each tab's button shows while
// another tab is open, and every list starts at its beginning when a tab opens.
class UIChangeCharacter : public ControlUI {
 public:
  engine::Handle<UIChangeCharacterCoin> changeCharacterCoin;
  engine::Handle<UIChangeCharacterDiamond> changecharacterDiamond;
  engine::Handle<UIChangeCharacterVideo> changeCharacterVideo;
  engine::Handle<engine::ui::Button> coinBtn, diamondBtn, videoBtn;
  engine::Handle<engine::ui::Button> backBtn;

  // The menu music, the settings bar hidden, and the coin tab.
  void UpdateInformation() override;
  void ChangeCoin();
  void ChangeDiamond();
  void ChangeVideo();
  void ChangeField(ChangeCharacterField field);
  // The tab of the characters sold for this cost.
  UIChangeCharacterList& ListFor(Cost cost) const;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;

 private:
  void OpenTab(ChangeCharacterField field);

  ScreenSwitch<ChangeCharacterField> tabs_;
};
