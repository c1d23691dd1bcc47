// Home, its bars, the open settings panel, the name screen and the overlays on window shapes
// from a desktop to a phone held either way: nothing cut off, nothing on top of anything else,
// home clear of the banner strip.
// Each shape leaves its pictures in <build>/screenshots for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "MenuWalk.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFrame.h"

namespace menus {
namespace {

using engine::Rect;

// Boots the game in each window shape, walks it to a screen by typing and tapping, and measures
// its widgets in output pixels. ScreenRect merges an object and its visible descendants into one
// rect, At finds an object by path and asks for that rect, and ExpectOnScreenApart holds a group
// of them against the window and against each other. The fixture resizes before a test body runs,
// and tests about home call GoHome first. Order matters within a test: each tap opens or closes a
// screen, and the paths measured next depend on it.
struct Shape {
  const char* name;
  int width, height;
};

// Where the object and everything drawn below it sit in output pixels (top-left origin).
Rect ScreenRect(const engine::Object& object) {
  Rect r;
  // Keeps the default Rect out of the union; merged like a real one, it would stretch the bounds
  // towards its own position.
  bool first = true;
  auto add = [&](const engine::Object& o) {
    // An object skipped here still has its children visited by the loop below, so a plain grouping
    // node without a RectTransform does not hide what it holds.
    if (!o.activeInHierarchy() || !o.GetComponent<engine::ui::RectTransform>()) return;
    const auto frame = engine::ui::WidgetFrame::Of(o);
    if (!frame || !frame->canvas) return;
    const Rect s = frame->canvas->fit().ScreenRect(frame->CanvasBounds());
    if (first) {
      r = s;
      first = false;
      return;
    }
    // Merges by edges, since widths cannot be added: {100, 50, 40, 20} and {130, 60, 50, 30} span
    // 100 to 180 and 50 to 90, which gives {100, 50, 80, 40}.
    const float left = std::min(r.x, s.x), top = std::min(r.y, s.y);
    const float right = std::max(r.x + r.w, s.x + s.w), bottom = std::max(r.y + r.h, s.y + s.h);
    r = {left, top, right - left, bottom - top};
  };
  // An explicit stack walks the whole subtree; the visiting order does not matter, because a union
  // comes out the same either way.
  std::vector<const engine::Object*> open = {&object};
  while (!open.empty()) {
    const engine::Object* o = open.back();
    open.pop_back();
    add(*o);
    for (const engine::Object* child : o->children()) open.push_back(child);
  }
  return r;
}

// Starts on the name screen in the shape.
class ScreenFitting : public ::testing::TestWithParam<Shape> {
 protected:
  ScreenFitting() {
    const Shape& s = GetParam();
    // The game member is already built when this body runs, so the resize reaches a running game;
    // the two frames pass before anything is measured.
    EXPECT_TRUE(game.player().Resize(s.width, s.height));
    game.Frames(2);
  }
  void GoHome() {
    ConfirmName(game, "Ana", "12");
    game.Frames(2);
  }
  std::string Shot(const std::string& what) {
    const Shape& s = GetParam();
    // The size keeps the shapes from overwriting each other's pictures: "home" at 2340 by 1080
    // becomes "home_2340x1080".
    return what + "_" + std::to_string(s.width) + "x" + std::to_string(s.height);
  }
  Rect At(const std::string& path) {
    const engine::Object* o = game.Find(path);
    // A missing or inactive object fails the test without stopping it. Either way the caller gets
    // a default Rect, as ScreenRect adds nothing for an inactive object.
    EXPECT_TRUE(o && o->activeInHierarchy()) << path;
    return o ? ScreenRect(*o) : Rect{};
  }
  // One design pixel in output pixels at this shape.
  float Scale() { return game.Find("UI")->GetComponent<engine::ui::Canvas>()->fit().scale; }

  // Where the house ads put the banner that every showing of the menu asks for: a strip
  // 90 design pixels high along the window's bottom edge.
  Rect Banner() {
    const Shape& s = GetParam();
    // Worked out from the window size alone, not from an object on the screen. The strip starts at
    // y 0, the canvas's lower edge, and fit.size.x makes it as wide as the whole canvas.
    const auto fit = engine::ui::CanvasFit::For({1280, 720}, {float(s.width), float(s.height)}, engine::ui::CanvasFit::Mode::Expand);
    return fit.ScreenRect({0, 0, fit.size.x, 90});
  }
  bool Upright() const { return GetParam().height > GetParam().width; }

  // Every rect lies on the screen, and no two of them meet.
  void ExpectOnScreenApart(const std::vector<std::string>& paths, std::vector<std::pair<std::string, Rect>> rects = {}) {
    const Shape& s = GetParam();
    // The paths join the ready-made rects, which came in by value, so both kinds go through the
    // same checks.
    for (const std::string& path : paths) rects.emplace_back(path, At(path));
    for (const auto& [path, r] : rects) {
      EXPECT_GE(r.x, 0) << path;
      EXPECT_GE(r.y, 0) << path;
      // Half a pixel of slack on the far edges allows for rounding: in a window 1080 wide, a right
      // edge at 1080.5 still passes.
      EXPECT_LE(r.x + r.w, s.width + 0.5f) << path;
      EXPECT_LE(r.y + r.h, s.height + 0.5f) << path;
    }
    // Starting j after i compares each pair once and no rect with itself. A rect inside another
    // counts as meeting it, so a panel and its own contents must go in separate calls.
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_TRUE(rects[i].second.Intersection(rects[j].second).empty())
            << rects[i].first << " meets " << rects[j].first;
  }

  // What home shows whether the settings panel is folded or open. missionBtn is left out because
  // it gives way to the panel; the home test adds whichever of the two is showing.
  const std::vector<std::string> home = {
      "UI/mainMenu/general",           "UI/mainMenu/generalSetting/settingBtn", "UI/mainMenu/home/logo",
      "UI/mainMenu/home/twoPlayerBtn", "UI/mainMenu/home/onlineBtn",            "UI/mainMenu/home/oneForAllBtn",
      "UI/mainMenu/home/rumbleBtn",    "UI/mainMenu/home/changeCharacterBtn",   "UI/mainMenu/generalSetting/missionBtn2"};
  GameHarness game;
};

TEST_P(ScreenFitting, TheNameScreenFitsTheScreen) {
  ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
  ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
  ExpectOnScreenApart({"UI/name/logo", "UI/name/panel/title", "UI/name/panel/nameLabel", "UI/name/nameField",
                       "UI/name/panel/ageLabel", "UI/name/ageDownBtn", "UI/name/ageField", "UI/name/ageUpBtn",
                       "UI/name/confirmBtn"});
  // The panel's rect takes in its title and labels, so it is checked apart from them, against the
  // logo only.
  ExpectOnScreenApart({"UI/name/logo", "UI/name/panel"});
  game.Screenshot(Shot("name"));
}

TEST_P(ScreenFitting, HomeKeepsItsBarsInTheTopCornersAndNothingOverlaps) {
  const Shape& s = GetParam();
  GoHome();
  std::vector<std::string> folded = home;
  folded.push_back("UI/mainMenu/generalSetting/missionBtn");
  ExpectOnScreenApart(folded, {{"the banner", Banner()}});
  // The bars may stand at most 40 design pixels from the window's edges; at a scale of 1.5 that is
  // 60 output pixels.
  const float corner = 40 * Scale();
  const Rect bar = At("UI/mainMenu/general");
  EXPECT_LE(s.width - (bar.x + bar.w), corner);
  EXPECT_LE(bar.y, corner);
  const Rect settings = At("UI/mainMenu/generalSetting/settingBtn");
  EXPECT_LE(settings.x, corner);
  EXPECT_LE(settings.y, corner);
  game.Screenshot(Shot("home"));
  // Held upright, the buttons stack and stay a finger's size: 48 dp on a 420 dpi phone.
  if (Upright()) {
    // The least height comes to 48 * 420 / 160 = 126 output pixels.
    for (const char* button : {"twoPlayerBtn", "onlineBtn", "oneForAllBtn", "rumbleBtn", "changeCharacterBtn"})
      EXPECT_GE(At(std::string("UI/mainMenu/home/") + button).h, 48 * 420 / 160.f) << button;
  }

  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
  game.Frames(10);
  std::vector<std::string> open = home;
  open.push_back("UI/mainMenu/generalSetting/setting");
  ExpectOnScreenApart(open, {{"the banner", Banner()}});
  // It folds out right under the settings button.
  const Rect panel = At("UI/mainMenu/generalSetting/setting");
  EXPECT_NEAR(panel.x + panel.w / 2, settings.x + settings.w / 2, 2);
  // With the button's lower edge at 80, the panel's top may lie from 79, one pixel of overlap for
  // rounding, down to 80 plus the corner distance.
  EXPECT_GE(panel.y, settings.y + settings.h - 1);
  EXPECT_LE(panel.y, settings.y + settings.h + corner);
  game.Screenshot(Shot("settings"));
}

TEST_P(ScreenFitting, TheOverlaysAndTheModeScreensFitTheScreen) {
  GoHome();
  // Set before the tap, so that the online button leads to the noInternet overlay whatever the
  // machine's real connection is.
  game.app().device().SetNetworkReachableOverride([] { return false; });
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/onlineBtn"));
  // The buttons sit on the panel's lower edge, clear of what it says.
  ExpectOnScreenApart({"UI/mainMenu/noInternet/panel/title", "UI/mainMenu/noInternet/panel/icon",
                       "UI/mainMenu/noInternet/panel/body", "UI/mainMenu/noInternet/tryAgainBtn",
                       "UI/mainMenu/noInternet/cancelBtn"});
  ExpectOnScreenApart({"UI/mainMenu/noInternet/panel"});
  game.Screenshot(Shot("no_connection"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/noInternet/cancelBtn"));

  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/missionBtn2"));
  ExpectOnScreenApart({"UI/mainMenu/mission/panel/title", "UI/mainMenu/mission/panel/icon",
                       "UI/mainMenu/mission/content", "UI/mainMenu/mission/closeBtn"});
  // The pieces of the first mission row lie within mission/content, measured above as a whole, so
  // they are compared only with each other.
  ExpectOnScreenApart({"UI/mainMenu/mission/content/Content/missionPrfb0/questNameTxt", "UI/mainMenu/mission/content/Content/missionPrfb0/progressSldr",
                       "UI/mainMenu/mission/content/Content/missionPrfb0/progressTxt", "UI/mainMenu/mission/content/Content/missionPrfb0/normalClaimBtn",
                       "UI/mainMenu/mission/content/Content/missionPrfb0/watchBtn"});
  game.Screenshot(Shot("missions"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/mission/closeBtn"));

  ASSERT_TRUE(game.Tap("UI/mainMenu/home/changeCharacterBtn"));
  game.Frames(2);
  ExpectOnScreenApart({"UI/mainMenu/changeCharacter/title", "UI/mainMenu/changeCharacter/backBtn", "UI/mainMenu/general",
                       "UI/mainMenu/changeCharacter/changeCharacterCoin/tab", "UI/mainMenu/changeCharacter/diamondBtn",
                       "UI/mainMenu/changeCharacter/videoBtn"});
  game.Screenshot(Shot("shop"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/changeCharacter/backBtn"));

  ASSERT_TRUE(game.Tap("UI/mainMenu/home/rumbleBtn"));
  const std::string ladder = "UI/mainMenu/rumble/main/";
  ExpectOnScreenApart({ladder + "backBtn", ladder + "cityBtn", ladder + "underTheSeaBtn", ladder + "volcanoBtn",
                       ladder + "desertBtn", ladder + "jungleBtn", ladder + "hamburgerBtn", ladder + "candyBtn"});
  // Checked apart from the buttons: d1 to d7 must keep clear of each other, but one of them may
  // touch a button without failing.
  ExpectOnScreenApart({ladder + "d1", ladder + "d2", ladder + "d3", ladder + "d4", ladder + "d5", ladder + "d6", ladder + "d7"});
  game.Screenshot(Shot("rumble_ladder"));
  ASSERT_TRUE(game.Tap(ladder + "cityBtn"));
  const std::string briefing = "UI/mainMenu/rumble/popup/";
  ExpectOnScreenApart({briefing + "mapNameTxt", briefing + "mapImg", briefing + "questTxt", briefing + "rewardImg",
                       briefing + "coinTxt", briefing + "diamondTxt", briefing + "fightBtn", briefing + "backBtn"});
  game.Screenshot(Shot("rumble_briefing"));
  ASSERT_TRUE(game.Tap(briefing + "backBtn"));
}

// Every test runs once per shape. The last argument puts the shape's name into the test's name, so
// names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFitting,
                         ::testing::Values(Shape{"Desktop", 1280, 720}, Shape{"OldMonitor", 1024, 768},
                                           Shape{"PhoneLandscape", 2340, 1080}, Shape{"PhonePortrait", 1080, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menus
