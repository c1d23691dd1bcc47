#pragma once
#include <cstddef>
#include <optional>

#include "profile/Cost.h"
#include "scene/PooledList.h"
#include "ui/menus/ControlUI.h"
#include "ui/menus/ImageCharacterShop.h"

struct CharacterInformation;

// One tab of the character shop: a row for each catalog character sold for its cost, in
// catalog order. A coin character priced 0 (the one every player starts with) is in no tab.
class UIChangeCharacterList : public ControlUI {
 public:
  // The rows, in content (a scrolling list), made from the pooled template characterImage.
  PooledList<ImageCharacterShop> characters;

  // Takes a row from the pool for each character this tab sells; the list stands at its start.
  void UpdateInformation() override;
  // Shows every row again from the profile where it stands, scrolled and focused as it is
  // (after a purchase or a choice). A hidden tab has nothing to show: its rows went back to
  // the pool, and its next showing builds them anew.
  void UpdateRows();
  void ScrollToStart();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  explicit UIChangeCharacterList(Cost cost) : cost_(cost) {}

 private:
  bool Sells(const CharacterInformation& character) const;
  // The row whose button has the keys' and pads' focus.
  std::optional<size_t> FocusedRow() const;
  void KeepFocusNear(size_t position);

  Cost cost_;
};

class UIChangeCharacterCoin : public UIChangeCharacterList {
 public:
  UIChangeCharacterCoin() : UIChangeCharacterList(Cost::Coin) {}
};

class UIChangeCharacterDiamond : public UIChangeCharacterList {
 public:
  UIChangeCharacterDiamond() : UIChangeCharacterList(Cost::Diamond) {}
};

class UIChangeCharacterVideo : public UIChangeCharacterList {
 public:
  UIChangeCharacterVideo() : UIChangeCharacterList(Cost::Video) {}
};
