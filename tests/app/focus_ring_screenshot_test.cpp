// The focus ring as a keyboard or pad player sees it, written to
// <build>/screenshots/focus_ring_<screen>.png: on the name screen, the settings panel and the
// pause screen, and over the sky. At the middle of each side of the ring its two tones differ
// by at least 3:1, and at least one of them stands 3:1 apart from what lies around the ring.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "../platform/ui/ScreenRectOf.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/WidgetFrame.h"
#include "support/GameHarness.h"
#include "support/SurfacePixels.h"

namespace {

using testing_support::GameHarness;

using testing_support::PixelAt;
using testing_support::Rgb;

// Relative luminance of an sRGB colour, as the contrast guidelines define it.
double Luminance(Rgb c) {
  const auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}


void PassNameScreen(GameHarness& game) {
  ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
  ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
  ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
}

struct RingCase {
  const char* name;
  const char* focus;  // the widget the keys leave the focus on
  std::function<void(GameHarness&)> open;
};
void PrintTo(const RingCase& c, std::ostream* out) { *out << c.name; }

class FocusRingTest : public ::testing::TestWithParam<RingCase> {};

TEST_P(FocusRingTest, ShowsInTwoTonesThatStandOutFromWhatIsAround) {
  const RingCase& c = GetParam();
  GameHarness game;
  c.open(game);
  game.WaitReal(0.5);  // panels slide in, presses spring back
  const engine::Object* focused = game.Find(c.focus);
  ASSERT_NE(focused, nullptr) << c.focus;
  ASSERT_TRUE(game.player().ExpectFocus(c.focus));
  const auto file = game.Screenshot(std::string("focus_ring_") + c.name);

  const auto frame = engine::ui::WidgetFrame::Of(*focused);
  ASSERT_TRUE(frame && frame->canvas);
  const engine::ui::FocusRingStyle& ring = frame->canvas->settings().focusRing;
  const float scale = frame->canvas->fit().scale;
  const engine::Rect laid = engine::ui::testing::ScreenRectOf(*focused).value();
  // Lifted about its centre; the ring's outer edge lies this far out from there.
  const float halfW = laid.w * ring.lift / 2, halfH = laid.h * ring.lift / 2;
  const float out = (ring.gap + 2 * ring.outline + ring.width) * scale;
  const float cx = laid.x + laid.w / 2, cy = laid.y + laid.h / 2;
  const float top = cy - halfH - out, bottom = cy + halfH + out, left = cx - halfW - out, right = cx + halfW + out;

  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  SDL_LockSurface(shot);
  // Across each side from outside inwards, at its middle: the pixel just outside, the outer
  // dark band, the light band. A side at the edge of the screen has nothing outside it.
  struct Side {
    const char* name;
    float x0, y0, dx, dy;
  };
  int sidesSeen = 0;
  for (const Side& side : {Side{"top", cx, top, 0, 1}, Side{"bottom", cx, bottom, 0, -1}, Side{"left", left, cy, 1, 0},
                           Side{"right", right, cy, -1, 0}}) {
    const auto at = [&](float inward) -> std::optional<Rgb> {
      const int x = int(std::floor(side.x0 + side.dx * inward)), y = int(std::floor(side.y0 + side.dy * inward));
      if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) return std::nullopt;
      return PixelAt(shot, x, y);
    };
    const auto around = at(-2.5f * scale);
    const auto dark = at(ring.outline * scale / 2);
    const auto light = at((ring.outline + ring.width / 2) * scale);
    if (!around || !dark || !light) continue;
    ++sidesSeen;
    EXPECT_GE(Contrast(*dark, *light), 3) << side.name << ": dark " << *dark << ", light " << *light;
    EXPECT_GE(std::max(Contrast(*dark, *around), Contrast(*light, *around)), 3)
        << side.name << ": dark " << *dark << ", light " << *light << " on " << *around;
  }
  EXPECT_GE(sidesSeen, 2) << "the ring lies off the screen";
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FocusRingTest,
    ::testing::Values(
        // The name field on the cream panel, where the keys start.
        RingCase{"name", "UI/name/nameField", [](GameHarness& g) {
                   g.Frames(1);
                   g.Pad(engine::PadButton::Down);
                 }},
        // The round sound switch on the settings panel, opened by the keys.
        RingCase{"settings", "UI/mainMenu/generalSetting/setting/soundBtn",
                 [](GameHarness& g) {
                   PassNameScreen(g);
                   g.Pad(engine::PadButton::Down);
                   g.Pad(engine::PadButton::Left);
                   g.Pad(engine::PadButton::Up);
                   g.Pad(engine::PadButton::A);
                 }},
        // The round settings button, over the sky.
        RingCase{"sky", "UI/mainMenu/generalSetting/settingBtn",
                 [](GameHarness& g) {
                   PassNameScreen(g);
                   g.Pad(engine::PadButton::Down);
                   g.Pad(engine::PadButton::Left);
                   g.Pad(engine::PadButton::Up);
                 }},
        // Continue on the cream pause panel over the dimmed match.
        RingCase{"pause", "UI/ingame/pause/closeBtn", [](GameHarness& g) {
                   PassNameScreen(g);
                   ASSERT_TRUE(g.Tap("UI/mainMenu/home/twoPlayerBtn"));
                   ASSERT_TRUE(g.Tap("UI/mainMenu/twoPlayer/changeMap/playBtn"));
                   ASSERT_TRUE(g.WaitFor("UI/ingame/ready", 3));
                   ASSERT_TRUE(g.Tap("UI/ingame/ready/leftBtn"));
                   ASSERT_TRUE(g.Tap("UI/ingame/twoPlayer/pauseBtn"));
                   g.Pad(engine::PadButton::Down);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
