/*
 * Tests how focus scopes decide which screen answers a back press and which widget gets the focus.
 * Screen() builds a panel whose onBack listener adds its name to backs, so the order of names
 * shows which scope handled which press. Scopes compete by canvas and by the time of their last
 * activation, so the order in which a test creates, hides and shows panels is part of what it
 * checks.
 */
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/FocusScope.h"

namespace engine::ui {
namespace {

using testing::ButtonEvents;
using testing::UiTestScene;

class FocusScopeTest : public ::testing::Test {
 protected:
  // A full-screen panel with a scope, under the default canvas or `parent`.
  FocusScope& Screen(const std::string& name, Object* parent = nullptr) {
    FocusScope& scope = ui.Widget(name, {0, 0}, {1280, 720}, parent).AddComponent<FocusScope>();
    // The name is captured by copy because the parameter is a reference that may be gone when the
    // listener runs.
    scope.onBack.AddListener([this, name] { backs.push_back(name); });
    return scope;
  }

  UiTestScene ui;
  std::vector<std::string> backs;
};

// Options was activated last and takes the first two presses. Hiding it uncovers menu, showing it
// again puts it back on top, and switching menu off and on makes menu the latest.
TEST_F(FocusScopeTest, EscapeAndPadBGoBackOnTheScopeActivatedLast) {
  FocusScope& menu = Screen("menu");
  FocusScope& options = Screen("options");
  ui.Key(SDLK_ESCAPE);
  ui.Pad(PadButton::B, 1);
  ui.Frame();
  options.object().SetActive(false);
  ui.Key(SDLK_ESCAPE);
  options.object().SetActive(true);
  ui.Key(SDLK_ESCAPE);
  menu.object().SetActive(false);
  menu.object().SetActive(true);
  ui.Key(SDLK_ESCAPE);
  EXPECT_EQ(backs, (std::vector<std::string>{"options", "options", "menu", "options", "menu"}));
}

TEST_F(FocusScopeTest, AModalCanvasHidesTheScopesBelowItEvenOnesActivatedLater) {
  CanvasSettings modal;
  modal.order = 5;
  modal.modal = true;
  Canvas& dialog = ui.AddCanvas("dialog", modal);
  Screen("dialogPanel", &dialog.object());
  // Menu is activated after the dialog's panel, yet its canvas lies below the modal one, so it
  // gets Escape only once the dialog is hidden.
  Screen("menu");
  ui.Key(SDLK_ESCAPE);
  dialog.object().SetActive(false);
  ui.Key(SDLK_ESCAPE);
  EXPECT_EQ(backs, (std::vector<std::string>{"dialogPanel", "menu"}));
}

TEST_F(FocusScopeTest, ATopScopeWithoutABackActionSwallowsIt) {
  Screen("menu");
  Object& popup = ui.Widget("popup", {0, 0}, {400, 300});
  // With neither a listener nor a back button this scope has no action, but being on top it still
  // keeps Escape from reaching menu.
  FocusScope& choice = popup.AddComponent<FocusScope>();
  EXPECT_FALSE(choice.hasBackAction());
  ui.Key(SDLK_ESCAPE);
  EXPECT_TRUE(backs.empty());
}

TEST_F(FocusScopeTest, TheBackButtonIsClickedOnceAndOnlyWhenItCanBe) {
  FocusScope& scope = Screen("screen");
  Button& back = ui.AddButton("back", {-500, 300}, {100, 50}, &scope.object());
  back.hotkeys = {SDLK_ESCAPE};  // its own hotkey as well: still one click
  scope.backButton = &back;
  ButtonEvents events(back);
  ui.Key(SDLK_ESCAPE);
  EXPECT_EQ(events.click, 1);
  EXPECT_TRUE(backs.empty()) << "the hotkey took Escape";
  back.hotkeys.clear();
  ui.Pad(PadButton::B);
  ui.Frame();
  EXPECT_EQ(events.click, 2);
  // A disabled button no longer takes the click, so the count stays at 2, but the scope's onBack
  // still fires and adds the second "screen".
  back.SetInteractable(false);
  ui.Key(SDLK_ESCAPE);
  EXPECT_EQ(events.click, 2);
  EXPECT_EQ(backs, (std::vector<std::string>{"screen", "screen"})) << "onBack fires with the button";
}

TEST_F(FocusScopeTest, TheDefaultFocusComesOnlyAfterKeyOrPadInput) {
  FocusScope& menu = Screen("menu");
  Button& play = ui.AddButton("play", {0, 100}, {100, 50}, &menu.object());
  ui.AddButton("quit", {0, -100}, {100, 50}, &menu.object());
  menu.defaultFocus = &play;
  ui.Frame();
  EXPECT_EQ(ui.Focused(), nullptr) << "no input yet";

  // The tap at x = 600 misses both buttons and makes the pointer the latest input, so opening the
  // shop must not show a focus.
  ui.Tap({600, 0});
  FocusScope& shop = Screen("shop");
  Button& buy = ui.AddButton("buy", {200, 0}, {100, 50}, &shop.object());
  shop.defaultFocus = &buy;
  ui.Frame();
  EXPECT_EQ(ui.Focused(), nullptr) << "a pointer player sees no ring";

  ui.Key(SDLK_DOWN);
  EXPECT_EQ(ui.Focused(), &buy) << "the first key shows the focus on the top-most scope's default";

  shop.object().SetActive(false);
  ui.Frame();
  EXPECT_EQ(ui.Focused(), &play) << "the hidden widget's focus falls back to the default";

  shop.object().SetActive(true);
  ui.Frame();
  EXPECT_EQ(ui.Focused(), &buy) << "a scope activated after key input takes the focus";
}

TEST_F(FocusScopeTest, ADefaultStillOffScreenTakesTheFocusOnceItArrives) {
  // This press makes a key the latest input, without which no default focus would be given. The
  // button starts beyond the canvas edge, so the scope has to try again on later frames.
  ui.Key('x');
  FocusScope& panel = Screen("panel");
  Button& ok = ui.AddButton("ok", {1000, 0}, {100, 50}, &panel.object());
  panel.defaultFocus = &ok;
  ui.Frame();
  EXPECT_EQ(ui.Focused(), nullptr);
  ok.transform().SetLocalPosition({0, 0, 0});
  ui.Frame();
  EXPECT_EQ(ui.Focused(), &ok);
}

TEST_F(FocusScopeTest, PadStartGoesBackOnlyOnAScopeThatSaysSo) {
  FocusScope& menu = Screen("menu");
  ui.Pad(PadButton::Start);
  ui.Frame();
  EXPECT_TRUE(backs.empty());
  menu.backOnStart = true;
  ui.Pad(PadButton::Start);
  ui.Frame();
  EXPECT_EQ(backs, std::vector<std::string>{"menu"});
}

// A panel opened by a button and closed by the keys hands the focus back to that button, not
// to the screen's default; an opener that is gone meanwhile leaves it to the default.
TEST_F(FocusScopeTest, ClosingAScopeGivesTheFocusBackToTheWidgetThatOpenedIt) {
  FocusScope& menu = Screen("menu");
  Button& first = ui.AddButton("first", {0, 200}, {100, 50}, &menu.object());
  Button& opener = ui.AddButton("opener", {0, 0}, {100, 50}, &menu.object());
  menu.defaultFocus = &first;
  FocusScope& panel = Screen("panel");
  Button& ok = ui.AddButton("ok", {300, 0}, {100, 50}, &panel.object());
  panel.defaultFocus = &ok;
  // The panel starts hidden so that clicking the opener is what activates it, while the opener has
  // the focus.
  panel.object().SetActive(false);
  opener.onClick.AddListener([&panel] { panel.object().SetActive(true); });
  panel.onBack.AddListener([&panel] { panel.object().SetActive(false); });

  // The first Down only shows the focus on the default, and the second moves it to the opener.
  ui.Key(SDLK_DOWN);
  ui.Key(SDLK_DOWN);
  ASSERT_EQ(ui.Focused(), &opener);
  ui.Key(SDLK_RETURN);
  EXPECT_EQ(ui.Focused(), &ok);
  ui.Key(SDLK_ESCAPE);
  EXPECT_EQ(ui.Focused(), &opener);

  ui.Key(SDLK_RETURN);
  // With the opener hidden while the panel is open, there is no widget to return to and the menu's
  // default takes over.
  opener.object().SetActive(false);
  ui.Pad(PadButton::B);
  ui.Frame();
  EXPECT_EQ(ui.Focused(), &first);
}

}  // namespace
}  // namespace engine::ui
