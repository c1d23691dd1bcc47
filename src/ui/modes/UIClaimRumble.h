#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"
#include "ui/modes/ChestClaim.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
struct RumbleRewardInfo;

// The chest of a won map, over the ladder: closed at first, opened (with its aura) by Open,
// whose end reveals the coins and diamonds, and emptied into the balances by Claim, the only
// way out. The chest's design follows the map won: the first map's chest is design 1, the
// seventh's design 7.
class UIClaimRumble : public ControlUI {
 public:
  ChestClaim reward;
  engine::Handle<engine::ui::Text> coinTxt;
  engine::Handle<engine::ui::Image> coinImg;
  engine::Handle<engine::ui::Text> diamondTxt;
  engine::Handle<engine::ui::Image> diamondImg;
  // The maps won with the one just won, 1 to 7: the chest of ladder step mapsWon - 1. The match
  // hands it over, since the ladder has already turned a finished ladder back to 0 by then.
  int mapsWon = 0;

  using ControlUI::Show;
  // Sets mapsWon, then shows (or hides) the claim.
  void Show(bool value, int won);
  void UpdateInformation() override;
  void Open();
  void Claim();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;

 private:
  // The ladder step won, or nullptr when mapsWon names none.
  const RumbleRewardInfo* WonStep() const;
};
