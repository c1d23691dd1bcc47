// Each side's fighter, chosen through the picker of the two-player set-up.
#include "TwoPlayerWalk.h"
#include "platform/core/Object.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "ui/menus/HeroChange.h"

namespace two_player {
namespace {

class FighterPickerTest : public TwoPlayerWalk {
 protected:
  // Owns these characters besides the first one, as after a few visits to the shop.
  void Own(std::initializer_list<int> ids) {
    std::vector<Character> owned = GameManager::ins->Characters();
    for (int id : ids) owned[static_cast<size_t>(id)].unlocked = true;
    GameManager::ins->SetCharacters(owned);
  }
  // The characters of the picker's visible rows, top to bottom (as drawn).
  std::vector<int> Listed() {
    std::vector<int> ids;
    for (const engine::Object* row : game.Find(kRows)->children())
      if (row->activeSelf()) ids.push_back(row->GetComponent<HeroChange>()->id);
    return ids;
  }
  const CharacterInformation& character(int id) {
    return GameManager::ins->characterData.characterData[static_cast<size_t>(id)];
  }
  std::string Portrait(const std::string& image) {
    return game.Find(kMap + "/" + image)->GetComponent<engine::ui::Image>()->sprite()->name;
  }
};

TEST_F(FighterPickerTest, ListsTheOwnedCharactersOnlyInProfileOrder) {
  Own({9, 2, 5});
  OpenMapScreen();
  ASSERT_TRUE(game.Tap(kMap + "/changeLeft"));
  EXPECT_EQ(Listed(), (std::vector<int>{0, 2, 5, 9}));
  // Rows are named by their place as shown: the third row is character 5.
  EXPECT_EQ(game.Text(kRows + "/characterObj2/nameTxt"), character(5).characterName);
  EXPECT_EQ(game.Find(kRows + "/characterObj2/characterImg")->GetComponent<engine::ui::Image>()->sprite()->name,
            character(5).shopImage);

  // One bought meanwhile is listed the next time, in its place.
  ASSERT_TRUE(game.Tap(kPicker + "/closeBtn"));
  Own({3});
  ASSERT_TRUE(game.Tap(kMap + "/changeRight"));
  EXPECT_EQ(Listed(), (std::vector<int>{0, 2, 3, 5, 9}));
}

TEST_F(FighterPickerTest, EachSideTakesItsChoiceAndBothMayTakeTheSameCharacter) {
  Own({4});
  OpenMapScreen();
  ASSERT_TRUE(game.Tap(kMap + "/changeLeft"));
  ASSERT_TRUE(game.Tap(RowShowing(4)));
  EXPECT_FALSE(game.IsActive(kPicker)) << "the picker closes after a choice";
  EXPECT_EQ(match().leftPlayerId, 4);
  EXPECT_EQ(match().rightPlayerId, 0);
  EXPECT_EQ(game.Text(kMap + "/leftNameTxt"), character(4).characterName);
  EXPECT_EQ(Portrait("leftImg"), character(4).shopImage);

  ASSERT_TRUE(game.Tap(kMap + "/changeRight"));
  ASSERT_TRUE(game.Tap(RowShowing(4)));
  EXPECT_EQ(match().leftPlayerId, 4);
  EXPECT_EQ(match().rightPlayerId, 4);
  EXPECT_EQ(game.Text(kMap + "/rightNameTxt"), character(4).characterName);
  EXPECT_EQ(Portrait("rightImg"), character(4).shopImage);
}

TEST_F(FighterPickerTest, ClosingChangesNothing) {
  OpenMapScreen();
  for (const char* close : {"tap", "escape"}) {
    ASSERT_TRUE(game.Tap(kMap + "/changeRight"));
    ASSERT_TRUE(game.IsActive(kPicker));
    if (std::string(close) == "tap")
      ASSERT_TRUE(game.Tap(kPicker + "/closeBtn"));
    else
      game.Key(*engine::KeyFromName("escape"));
    EXPECT_FALSE(game.IsActive(kPicker)) << close;
    EXPECT_TRUE(game.IsActive(kMap)) << close;
    EXPECT_EQ(match().rightPlayerId, 0) << close;
  }
}

// A pad player starts on the first row and walks along; the list follows the focus, so
// rows past its edge come into view and can be picked.
TEST_F(FighterPickerTest, KeysStartOnTheFirstRowAndTheListFollowsThem) {
  Own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  OpenMapScreen();
  ASSERT_TRUE(game.Tap(kMap + "/changeLeft"));
  game.Pad(engine::PadButton::Right);  // the first press shows the focus
  EXPECT_TRUE(game.player().ExpectFocus(Row(0)));
  game.Screenshot("fighter_picker_full");
  for (int step = 0; step < 11; ++step) game.Pad(engine::PadButton::Right);
  EXPECT_TRUE(game.player().ExpectFocus(Row(11)));
  auto* list = game.Find(kPicker + "/contentTrn")->GetComponent<engine::ui::ScrollList>();
  EXPECT_GT(list->offset(), 0);
  game.WaitReal(0.3);
  game.Screenshot("fighter_picker_scrolled");
  game.Pad(engine::PadButton::A);
  EXPECT_EQ(match().leftPlayerId, 11);
  EXPECT_FALSE(game.IsActive(kPicker));
}

// Scrolled to its end and closed, the list opens again at its start, starting the keys on its
// first row; one opening places the rows once.
TEST_F(FighterPickerTest, OpenedAgainTheListStandsAtItsStartAndPlacesItsRowsOnce) {
  Own({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  OpenMapScreen();
  auto* list = game.Find(kPicker + "/contentTrn")->GetComponent<engine::ui::ScrollList>();
  ASSERT_TRUE(game.Tap(kMap + "/changeLeft"));
  for (int step = 0; step < 12; ++step) game.Pad(engine::PadButton::Right);
  ASSERT_GT(list->offset(), 0);
  game.Pad(engine::PadButton::B);
  ASSERT_FALSE(game.IsActive(kPicker));

  const uint64_t passes = list->layoutPasses();
  ASSERT_TRUE(game.Tap(kMap + "/changeRight"));
  game.Frames(5);
  EXPECT_EQ(list->offset(), 0);
  EXPECT_EQ(list->layoutPasses(), passes + 1);
  game.Pad(engine::PadButton::Right);
  EXPECT_TRUE(game.player().ExpectFocus(Row(0)));
}

}  // namespace
}  // namespace two_player
