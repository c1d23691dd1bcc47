// A player with only a pad enters a name and an age on the letter grid of the name screen.
#include <gtest/gtest.h>

#include <string>

#include "MenuWalk.h"
#include "platform/ads/ScriptedAdService.h"
#include "profile/GameManager.h"

namespace menus {
namespace {

// Fills in the name screen through its letter grid with pad presses alone. The fixture opens the
// grid by pressing A on a field and then walks from key to key; the tests read back the field, the
// key labels and the focus. Press needs the grid to be open. Done, B and Start each close it, keep
// the text and return the focus to the field.
const std::string kGrid = "UI/name/letterGrid";

class LetterGridTest : public ::testing::Test {
 protected:
  // One frame brings the screen up before the first pad press.
  LetterGridTest() { game.Frames(1); }
  // Walks to the key and presses A on it.
  void Press(const std::string& key) {
    // A failed walk leaves this helper before A is pressed, so no wrong key is typed, but the
    // calling test goes on.
    ASSERT_TRUE(PadTo(game, kGrid + "/" + key));
    game.Pad(engine::PadButton::A);
  }
  void OpenOn(const std::string& field) {
    ASSERT_TRUE(PadTo(game, "UI/name/" + field));
    game.Pad(engine::PadButton::A);
    ASSERT_TRUE(game.IsActive(kGrid));
  }

  GameHarness game;
};

TEST_F(LetterGridTest, TypesANameAndAnAgeByPadAlone) {
  OpenOn("nameField");
  EXPECT_TRUE(HasFocus(game, kGrid + "/keyQ")) << "the grid starts on its first letter";
  EXPECT_EQ(game.Text(kGrid + "/keyQ/label"), "Q") << "a name starts with a capital";
  // The field runs through B, Bo, Boo, then Bo after the delete, "Bo ", "Bo L" and "Bo Li".
  for (const char* key : {"keyB", "keyO", "keyO", "deleteKey", "spaceKey", "keyL", "keyI"}) Press(key);
  EXPECT_EQ(game.Text("UI/name/nameField"), "Bo Li") << "a capital after the space, small letters after it";
  EXPECT_EQ(game.Text(kGrid + "/preview"), "Bo Li");
  Press("doneKey");
  EXPECT_FALSE(game.IsActive(kGrid));
  EXPECT_TRUE(HasFocus(game, "UI/name/nameField")) << "the focus goes back to the field";

  OpenOn("ageField");
  for (const char* key : {"key1", "keyA", "key2"}) Press(key);  // the age takes digits only
  EXPECT_EQ(game.Text("UI/name/ageField"), "12");
  game.Pad(engine::PadButton::B);  // B closes it too, keeping what was typed
  EXPECT_FALSE(game.IsActive(kGrid));
  EXPECT_TRUE(HasFocus(game, "UI/name/ageField"));

  ASSERT_TRUE(PadTo(game, "UI/name/confirmBtn"));
  game.Pad(engine::PadButton::A);
  EXPECT_TRUE(game.IsActive("UI/mainMenu/home"));
  EXPECT_EQ(GameManager::ins->Name(), "Bo Li");
  EXPECT_EQ(game.ads().age(), 12);
}

TEST_F(LetterGridTest, ShiftTurnsTheNextLetterToASmallOneOrACapital) {
  OpenOn("nameField");
  // The grid opens on capitals, so shift gives a small q. After it small letters would follow, so
  // the second shift gives W, and e comes without one.
  Press("shiftKey");
  EXPECT_EQ(game.Text(kGrid + "/keyQ/label"), "q");
  Press("keyQ");
  Press("shiftKey");
  Press("keyW");
  Press("keyE");
  EXPECT_EQ(game.Text("UI/name/nameField"), "qWe");
}

TEST_F(LetterGridTest, StartClosesTheGridLikeDone) {
  OpenOn("nameField");
  Press("keyK");
  game.Pad(engine::PadButton::Start);
  EXPECT_FALSE(game.IsActive(kGrid));
  EXPECT_EQ(game.Text("UI/name/nameField"), "K");
  EXPECT_TRUE(HasFocus(game, "UI/name/nameField"));
}

}  // namespace
}  // namespace menus
