// The opponent search: who is drawn, where each fighter is shown, the shuffle of faces, and the
// match 2.2 s of game time later with the same two fighters.
#include <set>

#include "OnlineWalk.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "profile/MissionId.h"
#include "ui/modes/UIChangeEnemyOnline.h"

namespace online {
namespace {

constexpr int kFramesPerSecond = 60;

class OpponentSearch : public OnlineWalk {
 protected:
  std::string Portrait(const std::string& image) {
    return game.Find(kSearch + "/" + image)->GetComponent<engine::ui::Image>()->sprite()->name;
  }
  std::string ShopImage(int character) const { return profile().characterData.characterData.at(character).shopImage; }
  static bool Wears(const Player& fighter, int character) {
    const auto& sprites = GameManager::ins->characterData.characterData.at(character).sprites;
    for (size_t i = 0; i < fighter.sprites.size(); ++i)
      if (fighter.sprites[i]->sprite->name != sprites.at(i)) return false;
    return !fighter.sprites.empty();
  }
};

// The opponent stands on the left in the match, so playerImage shows it; enemyImage shows the
// player. The names follow their fields.
TEST_F(OpponentSearch, ShowsEachFighterOnTheSideItStandsOnAndBothNames) {
  profile().SetUsedCharacter(2);
  ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
  const int opponent = match().onlineEnemyId;
  const auto& names = profile().playerNameData.playerNames;
  EXPECT_EQ(game.Text(kSearch + "/playerNameTxt"), "Ana");
  const std::string drawnName = *game.Text(kSearch + "/enemyNameTxt");
  EXPECT_NE(std::find(names.begin(), names.end(), drawnName), names.end()) << drawnName;
  EXPECT_EQ(Portrait("enemyImage"), ShopImage(2));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/general"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting"));

  // The faces shuffle, slowing down, and settle on the drawn one; the name stays.
  std::vector<std::string> faces;
  for (int frame = 0; frame < 2 * kFramesPerSecond && game.IsActive(kSearch); ++frame) {
    const std::string face = Portrait("playerImage");
    if (faces.empty() || faces.back() != face) faces.push_back(face);
    EXPECT_EQ(game.Text(kSearch + "/enemyNameTxt"), drawnName);
    game.Frames(1);
  }
  EXPECT_GE(faces.size(), 10u) << "a search shows other faces first";
  EXPECT_EQ(faces.back(), ShopImage(opponent));
  EXPECT_EQ(game.Find(kSearch)->GetComponent<engine::ui::Animator>()->currentState(), UIChangeEnemyOnline::kFoundState);
}

TEST_F(OpponentSearch, TheMatchStartsAfterTwoPointTwoSecondsWithTheDrawnOpponentOnTheLeft) {
  DrawMissions({{MissionId::StartOnline, 1}, {MissionId::StartOnlineAgain, 0}, {MissionId::WinOnline, 0}});
  profile().SetUsedCharacter(1);
  ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
  const int opponent = match().onlineEnemyId;
  game.Frames(static_cast<int>(UIChangeEnemyOnline::kSearchSeconds * kFramesPerSecond) - 2);
  EXPECT_TRUE(game.IsActive(kSearch));
  EXPECT_TRUE(match().p.empty());
  game.Frames(2);
  EXPECT_FALSE(game.IsActive("UI/mainMenu"));
  EXPECT_TRUE(game.IsActive(kHud));
  EXPECT_TRUE(game.IsActive(kReady));
  ASSERT_EQ(match().p.size(), 1u);
  EXPECT_TRUE(Wears(*pair().left, opponent));
  EXPECT_TRUE(Wears(*pair().right, 1));
  EXPECT_EQ(match().lastMissionValue, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_EQ(profile().Missions()[0].curValue, 2);
  EXPECT_EQ(profile().Missions()[1].curValue, 1);
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::Ingame);
}

TEST_F(OpponentSearch, AListOfOneNameAlwaysGivesThatName) {
  profile().playerNameData.playerNames = {"Solo"};
  for (int search = 0; search < 3; ++search) {
    ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
    EXPECT_EQ(game.Text(kSearch + "/enemyNameTxt"), "Solo");
    UI::ins->mainMenu->BackToHome();
  }
}

// Both draws come from the play stream: a seeded start meets the same opponent whether its
// profile was new (and drew its missions) or loaded.
TEST_F(OpponentSearch, ASeededStartMeetsTheSameOpponentWithANewProfileOrALoadedOne) {
  ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
  const int opponent = match().onlineEnemyId;
  const std::string name = *game.Text(kSearch + "/enemyNameTxt");
  game.Restart();
  game.app().device().SetNetworkReachableOverride([] { return true; });
  ASSERT_TRUE(game.IsActive(kHome)) << "a later start opens home";
  ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
  EXPECT_EQ(match().onlineEnemyId, opponent);
  EXPECT_EQ(game.Text(kSearch + "/enemyNameTxt"), name);
}

TEST_F(OpponentSearch, TheDrawMayGiveThePlayersOwnCharacter) {
  std::set<int> opponents;
  for (int search = 0; search < 40; ++search) {
    ASSERT_TRUE(game.Tap(kHome + "/onlineBtn"));
    opponents.insert(match().onlineEnemyId);
    UI::ins->mainMenu->BackToHome();
  }
  EXPECT_TRUE(opponents.count(profile().UsedCharacter())) << "never the player's own in 40 draws";
  EXPECT_GT(opponents.size(), 5u);
  for (int opponent : opponents) EXPECT_LT(opponent, static_cast<int>(profile().characterData.characterData.size()));
}

}  // namespace
}  // namespace online
