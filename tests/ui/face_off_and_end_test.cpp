// Before and after a two-player match: the face-off that starts it and the end screen that
// names the winner and offers the rematch.
#include "TwoPlayerWalk.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"
#include "ui/modes/UILoading2P.h"

namespace two_player {
namespace {

// Drives the two-player flow through the real screens and then reads back what they show and what
// match() holds. The steps build on each other: the map screen must be open before fighters are
// chosen, and the ready screen must be up before a match is played out, which leaves the end
// screen showing. The end-screen cases inherit these helpers and add only the winner as a
// parameter.
class FaceOffTest : public TwoPlayerWalk {
 protected:
  // Unlocks both characters in the profile before the picker opens, because the picker lists only
  // owned ones and RowShowing would otherwise have no row to tap. A failed ASSERT leaves only this
  // helper, so the calling test runs on.
  void ChooseFighters(int left, int right) {
    std::vector<Character> owned = GameManager::ins->Characters();
    owned[static_cast<size_t>(left)].unlocked = owned[static_cast<size_t>(right)].unlocked = true;
    GameManager::ins->SetCharacters(owned);
    ASSERT_TRUE(game.Tap(kMap + "/changeLeft"));
    ASSERT_TRUE(game.Tap(RowShowing(left)));
    ASSERT_TRUE(game.Tap(kMap + "/changeRight"));
    ASSERT_TRUE(game.Tap(RowShowing(right)));
  }
  const CharacterInformation& character(int id) {
    return GameManager::ins->characterData.characterData[static_cast<size_t>(id)];
  }
  void ExpectFaceOff(int left, int right) {
    ASSERT_TRUE(game.IsActive(kFaceOff));
    EXPECT_EQ(game.Text(kFaceOff + "/leftNameTxt"), character(left).characterName);
    EXPECT_EQ(game.Text(kFaceOff + "/rightNameTxt"), character(right).characterName);
    EXPECT_EQ(game.Find(kFaceOff + "/leftImage")->GetComponent<engine::ui::Image>()->sprite()->name, character(left).shopImage);
    EXPECT_EQ(game.Find(kFaceOff + "/rightImage")->GetComponent<engine::ui::Image>()->sprite()->name, character(right).shopImage);
  }
  bool InMatch() { return game.IsActive("UI/ingame") && !match().p.empty(); }

  // Five rallies, each lost by the player who kicks with `key`.
  void PlayMatchKicking(engine::KeyCode key) {
    ASSERT_TRUE(game.Tap(kReady + "/leftBtn"));
    // The last point ends the match, so NextRally runs only between rallies: with five points to
    // win it follows rallies 0 to 3 and is skipped after rally 4.
    for (int rally = 0; rally < GameController::kWinningPoints; ++rally) {
      KickUntilPoint(key);
      if (rally + 1 < GameController::kWinningPoints) NextRally();
    }
    ASSERT_TRUE(game.WaitFor(kEnd, 5));
  }
};

TEST_F(FaceOffTest, ShowsBothFightersThenStartsTheMatchAfterItsGameTime) {
  OpenMapScreen();
  // Two different fighters, so that a face-off with its sides swapped fails.
  ChooseFighters(3, 7);
  ASSERT_TRUE(game.Tap(kMap + "/playBtn"));
  ExpectFaceOff(3, 7);
  EXPECT_FALSE(game.IsActive("UI/mainMenu/general")) << "no currency bar over the face-off";
  // Stops 0.05 s short of the face-off's length, where no match may run yet; the six frames below
  // then have to cover the rest. Together they catch a start that comes too early as well as one
  // that comes clearly late.
  ASSERT_TRUE(game.WaitGame(UILoading2P::kFaceOffSeconds - 0.05));
  EXPECT_FALSE(InMatch());
  EXPECT_TRUE(game.IsActive(kFaceOff));
  game.Frames(6);
  EXPECT_TRUE(InMatch());
  EXPECT_TRUE(game.IsActive(kReady));
  EXPECT_TRUE(game.IsActive(kHud));
}

TEST_F(FaceOffTest, HiddenBeforeItsTimeTheFaceOffStartsNoMatch) {
  OpenMapScreen();
  ASSERT_TRUE(game.Tap(kMap + "/playBtn"));
  ASSERT_TRUE(game.WaitGame(1));
  UI::ins->mainMenu->twoPlayer->ChangeField(TwoPlayerField::Map);
  // Waits on past the moment the match would have started, so a start still pending after the
  // face-off was hidden would show up here.
  ASSERT_TRUE(game.WaitGame(3));
  EXPECT_FALSE(InMatch());
  EXPECT_TRUE(game.IsActive(kMap));
}

struct Winner {
  const char* name;
  // The key of the side that loses each rally, so the point goes to the other one: kRightKick
  // makes player 1, on the left, the winner.
  engine::KeyCode loserKicks;
  bool leftWins;
  const char* art;
  const char* caption;
};
void PrintTo(const Winner& c, std::ostream* out) { *out << c.name; }

class EndScreenTest : public FaceOffTest, public ::testing::WithParamInterface<Winner> {};

TEST_P(EndScreenTest, NamesTheWinnerWithItsBannerAtItsOwnSize) {
  OpenMapScreen();
  StartMatch();
  PlayMatchKicking(GetParam().loserKicks);
  EXPECT_EQ(match().isLeftWin, GetParam().leftWins);
  EXPECT_TRUE(match().p.empty()) << "the fighters are gone";
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(EffectCount("win"), 1);
  const engine::Object& banner = *game.Find(kEnd + "/winImg");
  const auto& sprite = banner.GetComponent<engine::ui::Image>()->sprite();
  EXPECT_EQ(sprite->name, GetParam().art);
  const engine::Vec2 size = banner.GetComponent<engine::ui::RectTransform>()->sizeDelta();
  // Both winners' banners appear on the same image object, so its size has to follow the sprite
  // now shown.
  EXPECT_EQ(size.x, sprite->nativeSize().x);
  EXPECT_EQ(size.y, sprite->nativeSize().y);
  // Who won, with their fighter and the score, theirs first.
  EXPECT_EQ(game.Text(kEnd + "/winsTxt"), GetParam().caption);
  // The winner's points come first whichever side won: a right-side win by 5 to 0 reads "5 - 0",
  // not "0 - 5".
  const int won = GetParam().leftWins ? match().twoPlayerLeftPoint : match().twoPlayerRightPoint;
  const int lost = GetParam().leftWins ? match().twoPlayerRightPoint : match().twoPlayerLeftPoint;
  EXPECT_EQ(won, GameController::kWinningPoints);
  EXPECT_EQ(game.Text(kEnd + "/scoreTxt"), std::to_string(won) + " - " + std::to_string(lost));
  const int winner = GetParam().leftWins ? match().leftPlayerId : match().rightPlayerId;
  EXPECT_EQ(game.Find(kEnd + "/winnerImg")->GetComponent<engine::ui::Image>()->sprite()->name, character(winner).shopImage);
  // The screen moves: the confetti falls, the glow turns.
  const engine::Vec3 confetti = game.Find(kEnd + "/confetti0")->transform().localPosition();
  const float glow = game.Find(kEnd + "/glow")->transform().localRotation();
  game.WaitReal(0.5);
  EXPECT_LT(game.Find(kEnd + "/confetti0")->transform().localPosition().y, confetti.y);
  EXPECT_NE(game.Find(kEnd + "/glow")->transform().localRotation(), glow);
  // The players kicked with keys, so the focus waits on Rematch. The screen lies over the map
  // choice, which the keys cannot reach from here.
  EXPECT_TRUE(game.IsActive(kMap));
  game.Frames(1);
  EXPECT_TRUE(game.player().ExpectFocus(kEnd + "/rematchBtn"));
  // However the presses are spread over the buttons, the focus must end on this screen; one that
  // slipped through to the map beneath would fail the next check.
  for (int press = 0; press < 4; ++press) game.Pad(engine::PadButton::Down);
  EXPECT_TRUE(game.player().ExpectFocus(kEnd + "/shareBtn"));
}

INSTANTIATE_TEST_SUITE_P(Winners, EndScreenTest,
                         ::testing::Values(Winner{"PlayerOne", kRightKick, true, "ui/win_one.svg", "Player 1 wins!"},
                                           Winner{"PlayerTwo", kLeftKick, false, "ui/win_two.svg", "Player 2 wins!"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FaceOffTest, ARematchFacesOffWithTheSameChoicesAndStartsAgain) {
  OpenMapScreen();
  ChooseFighters(2, 5);
  ASSERT_TRUE(game.Tap(Cell(2)));
  game.WaitReal(0.6);
  StartMatch();
  PlayMatchKicking(kLeftKick);
  ASSERT_TRUE(game.Tap(kEnd + "/rematchBtn"));
  EXPECT_FALSE(game.IsActive(kEnd));
  // The face-off follows the tap directly, with no map screen between, so the fighters and the
  // arena must outlive the finished match.
  ExpectFaceOff(2, 5);
  ASSERT_TRUE(game.WaitFor(kReady, 3));
  // The finished match left five points on one side; as points are not negative, a sum of 0 means
  // that both sides were reset.
  EXPECT_EQ(match().twoPlayerLeftPoint + match().twoPlayerRightPoint, 0);
  EXPECT_EQ(match().leftPlayerId, 2);
  EXPECT_EQ(match().rightPlayerId, 5);
  EXPECT_EQ(GameManager::ins->UsedMap(), 2);
  EXPECT_EQ(ShownArena(), 2) << "the rematch is played in the chosen arena";
}

TEST_F(FaceOffTest, HomeFromTheEndScreenLeadsHome) {
  OpenMapScreen();
  StartMatch();
  PlayMatchKicking(kLeftKick);
  ASSERT_TRUE(game.Tap(kEnd + "/backBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  // The map choice was still active under the end screen, so going home has to close the whole
  // two-player panel too.
  EXPECT_FALSE(game.IsActive("UI/mainMenu/twoPlayer"));
}

}  // namespace
}  // namespace two_player
