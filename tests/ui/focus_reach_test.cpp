// A player with only the arrow keys or a d-pad reaches every widget of every screen: from where
// the screen starts its focus, the four directions alone lead to each widget Tab would visit.
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "TwoPlayerWalk.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/ui/MoveDirection.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInput.h"
#include "ui/modes/UITwoPlayerEndGame.h"

namespace two_player {
namespace {

using engine::ui::MoveDirection;
using engine::ui::Selectable;

using testing_support::GameHarness;

// Brings up one screen per case, then compares two sets of widget paths: the focus candidates, and
// what a search finds by really moving the focus. The search starts from the current focus, so a
// pad press must have placed it first. To cover another screen, add an entry with the steps that
// open it.
struct ScreenWay {
  const char* name;
  bool pastTheNameScreen;
  std::function<void(GameHarness&)> open;  // from home, or from the name screen
};
void PrintTo(const ScreenWay& c, std::ostream* out) { *out << c.name; }

void PassNameScreen(GameHarness& game) {
  ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
  ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
  ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
}

// Takes the harness as an argument because the table's lambdas have no fixture to call on.
void OpenMapScreen(GameHarness& game) { ASSERT_TRUE(game.Tap(kHome + "/twoPlayerBtn")); }

class FocusReachTest : public ::testing::TestWithParam<ScreenWay> {
 protected:
  // The widgets the arrows lead to from the focus, each widget tried in every direction.
  std::set<std::string> ReachedByArrows() {
    engine::ui::UiInput& input = engine::ui::UiInput::Of(game.app().scene());
    std::set<std::string> seen;
    std::deque<Selectable*> next = {input.focused()};
    while (!next.empty()) {
      Selectable* from = next.front();
      next.pop_front();
      // A path already in the set is dropped, so each widget is expanded once and the search ends
      // even where moves form a circle: if Right leads from A to B and Left back to A, the second
      // A is skipped.
      if (!from || !seen.insert(from->object().Path()).second) continue;
      for (MoveDirection way : {MoveDirection::Left, MoveDirection::Right, MoveDirection::Up, MoveDirection::Down}) {
        // Puts the focus back before each direction; otherwise Right would be tried from wherever
        // Left had led.
        input.SetFocus(from);
        input.Move(way);
        next.push_back(input.focused());
      }
    }
    return seen;
  }

  std::set<std::string> TabStops() {
    std::set<std::string> paths;
    for (const Selectable* s : engine::ui::UiInput::Of(game.app().scene()).FocusCandidates())
      paths.insert(s->object().Path());
    return paths;
  }

  GameHarness game;
};

TEST_P(FocusReachTest, EveryWidgetIsReachedWithTheArrowsAlone) {
  if (GetParam().pastTheNameScreen) PassNameScreen(game);
  GetParam().open(game);
  game.Frames(30);  // panels slide in
  game.Pad(engine::PadButton::Down);  // shows the focus where the screen starts it
  ASSERT_NE(engine::ui::UiInput::Of(game.app().scene()).focused(), nullptr);
  const std::set<std::string> stops = TabStops();
  // With a single stop the start alone would satisfy the loop below, and with none it would check
  // nothing.
  ASSERT_GT(stops.size(), 1u);
  const std::set<std::string> reached = ReachedByArrows();
  // The check runs one way: each stop must be reached, while reaching something beyond the stops
  // is no failure. EXPECT lets one run name every widget missed.
  for (const std::string& stop : stops) EXPECT_TRUE(reached.count(stop)) << stop << " cannot be reached with the arrows";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FocusReachTest,
    ::testing::Values(
        ScreenWay{"Name", false, [](auto&) {}},
        ScreenWay{"Home", true, [](auto&) {}},
        ScreenWay{"Settings", true, [](auto& g) { ASSERT_TRUE(g.Tap("UI/mainMenu/generalSetting/settingBtn")); }},
        ScreenWay{"NoConnection", true,
                  [](auto& g) {
                    // Set before the tap, so that the online button already finds the network
                    // unreachable.
                    g.app().device().SetNetworkReachableOverride([] { return false; });
                    ASSERT_TRUE(g.Tap(kHome + "/onlineBtn"));
                  }},
        ScreenWay{"Map", true, [](auto& g) { OpenMapScreen(g); }},
        ScreenWay{"Picker", true,
                  [](auto& g) {
                    std::vector<Character> owned = GameManager::ins->Characters();
                    // Characters 1 to 5 join the first one, which is owned from the start, so the
                    // picker has six rows to walk.
                    for (size_t id = 1; id < 6; ++id) owned[id].unlocked = true;
                    GameManager::ins->SetCharacters(owned);
                    OpenMapScreen(g);
                    ASSERT_TRUE(g.Tap(kMap + "/changeLeft"));
                  }},
        ScreenWay{"LetterGrid", false,
                  [](auto& g) {
                    g.Frames(1);
                    // The first press only shows the focus; A then presses the focused widget,
                    // which opens the letter grid.
                    g.Pad(engine::PadButton::Down);
                    g.Pad(engine::PadButton::A);
                    ASSERT_TRUE(g.IsActive("UI/name/letterGrid"));
                  }},
        ScreenWay{"Pause", true,
                  [](auto& g) {
                    OpenMapScreen(g);
                    ASSERT_TRUE(g.Tap(kMap + "/playBtn"));
                    // The face-off runs between Play and the ready screen, so the ready button
                    // cannot be tapped at once.
                    ASSERT_TRUE(g.WaitFor(kReady, 3));
                    ASSERT_TRUE(g.Tap(kReady + "/leftBtn"));
                    ASSERT_TRUE(g.Tap(kHud + "/pauseBtn"));
                  }},
        // As the end of a match shows it, over the map choice.
        ScreenWay{"End", true,
                  [](auto& g) {
                    OpenMapScreen(g);
                    // Shows the end screen directly, without playing a match; the map opened
                    // before it stays underneath, and its widgets must not count as stops the
                    // arrows fail to reach.
                    UI::ins->mainMenu->twoPlayer->endgame->Show(true, true);
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace two_player
