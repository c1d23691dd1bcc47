#pragma once
// The real game, booted headless past the name screen, for tests that walk the character shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "match/GameController.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "profile/GameManager.h"
#include "support/GameHarness.h"
#include "ui/menus/ImageCharacterShop.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIMainMenu.h"

namespace shop {

// Where things are, by their names in the screen files.
inline const std::string kHome = "UI/mainMenu/home";
inline const std::string kShop = "UI/mainMenu/changeCharacter";
inline const std::string kCoinTab = kShop + "/changeCharacterCoin";
inline const std::string kDiamondTab = kShop + "/changecharacterDiamond";
inline const std::string kVideoTab = kShop + "/changeCharacterVideo";
inline const std::string kCoins = "UI/mainMenu/general/coinTxt";
inline const std::string kDiamonds = "UI/mainMenu/general/diamondTxt";

// Rows are named by their place in the tab as the player sees it: characterImage0 is the first.
inline std::string Row(const std::string& tab, int position) {
  return tab + "/content/Content/characterImage" + std::to_string(position);
}
inline std::string Buy(const std::string& tab, int position) { return Row(tab, position) + "/buyBtn"; }

// The shipped catalog, by the characters the tests buy.
inline constexpr int kPip = 0, kBolt = 1, kMochi = 2, kNova = 6, kFrost = 9, kSprout = 10;

class ShopWalk : public ::testing::Test {
 protected:
  ShopWalk() {
    EXPECT_TRUE(game.Type("UI/name/nameField", "Ana"));
    EXPECT_TRUE(game.Type("UI/name/ageField", "12"));
    EXPECT_TRUE(game.Tap("UI/name/confirmBtn"));
  }

  void OpenShop() {
    ASSERT_TRUE(game.Tap(kHome + "/changeCharacterBtn"));
    ASSERT_TRUE(game.IsActive(kShop));
  }

  // As after earlier visits to the shop: these characters owned besides the first, one in use.
  void Own(std::initializer_list<int> ids, int used) {
    std::vector<Character> owned = GameManager::ins->Characters();
    for (int id : ids) owned[static_cast<size_t>(id)].unlocked = true;
    GameManager::ins->SetCharacters(owned);
    GameManager::ins->SetUsedCharacter(used);
  }
  // The balances, shown on the bar at once.
  void Balance(int coins, int diamonds) {
    GameManager::ins->SetCoin(coins);
    GameManager::ins->SetDiamond(diamonds);
    UI::ins->mainMenu->general->Show(true);
  }

  // What a row says to the player: "tick" in use, "select" owned, else its price ("300", "1/3").
  std::string Reads(const std::string& row) {
    if (game.IsActive(row + "/tickImg")) return "tick";
    if (game.IsActive(row + "/selectTxt")) return "select";
    return game.Text(row + "/characterPrice").value_or("nothing");
  }
  // What each row of the tab says, first to last.
  std::vector<std::string> TabReads(const std::string& tab) {
    std::vector<std::string> out;
    for (int position = 0; game.IsActive(Row(tab, position)); ++position) out.push_back(Reads(Row(tab, position)));
    return out;
  }
  // The characters of the tab's rows, first to last.
  std::vector<int> Listed(const std::string& tab) {
    std::vector<int> ids;
    for (int position = 0; game.IsActive(Row(tab, position)); ++position)
      ids.push_back(game.Find(Row(tab, position))->GetComponent<ImageCharacterShop>()->id);
    return ids;
  }

  const Character& record(int id) { return GameManager::ins->Characters()[static_cast<size_t>(id)]; }
  // The character list as its value file holds it now.
  std::string StoredCharacters() { return game.StoredText(GameManager::character_key).value_or(""); }

  // Every sound effect started since the boot, by clip name.
  int EffectCount(const std::string& clip) {
    const auto& events = game.app().scene().RequireService<engine::AudioSystem>().recorder()->events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const engine::AudioEvent& e) {
      return e.kind == engine::AudioEvent::Kind::Play && e.clip == clip;
    }));
  }

  testing_support::GameHarness game;
};

}  // namespace shop
