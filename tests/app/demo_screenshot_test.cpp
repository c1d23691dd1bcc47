// The engine demo on four screen shapes (a desktop, an old 4:3 screen, a phone held sideways
// and upright), written to <build>/screenshots/demo_<w>x<h>.png with its pals panel open, and
// checked for what a player would see: the corner widgets in the corners, every widget on the
// screen, the picture drawn where the widgets are.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "support/SurfacePixels.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/WidgetFrame.h"
#include "../platform/ui/ScreenRectOf.h"
#include "support/GameHarness.h"

namespace {

using engine::Rect;
using engine::Vec2;
using engine::ui::testing::ScreenRectOf;

struct Shape {
  int width, height;
};

std::ostream& operator<<(std::ostream& out, const Shape& s) { return out << s.width << "x" << s.height; }

using testing_support::PixelAt;
using testing_support::Rgb;

// Every drawn widget under `root` with the part of it that shows: clipped by the masks above it.
void CollectShown(const engine::Object& object, Rect clip, std::vector<std::pair<const engine::Object*, Rect>>& out) {
  if (!object.activeInHierarchy()) return;
  const Rect own = ScreenRectOf(object).value();
  if (engine::ui::RectMask::Clips(object)) clip = clip.Intersection(own);
  if (clip.empty()) return;
  if (object.GetComponent<engine::ui::Graphic>()) {
    const Rect shown = own.Intersection(clip);
    if (!shown.empty()) out.emplace_back(&object, shown);
  }
  for (const engine::Object* child : object.children()) CollectShown(*child, clip, out);
}

class DemoScreenshotTest : public ::testing::TestWithParam<Shape> {};

TEST_P(DemoScreenshotTest, EveryWidgetIsOnTheScreenAndTheCornerWidgetsAreInItsCorners) {
  const Shape shape = GetParam();
  testing_support::HarnessOptions demo;
  demo.engineDemo = true;
  testing_support::GameHarness game(demo);
  ASSERT_TRUE(game.player().Resize(shape.width, shape.height));
  ASSERT_TRUE(game.Tap("DemoUI/palsBtn"));
  game.WaitReal(1);
  const std::string name = "demo_" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
  const auto file = game.Screenshot(name);

  const Vec2 output{float(shape.width), float(shape.height)};
  // Within a twentieth of the shorter side of each corner.
  const float margin = 0.05f * std::min(output.x, output.y);
  struct Corner {
    const char* path;
    bool right, bottom;
  };
  for (const Corner& c : {Corner{"DemoUI/dropBtn", false, false}, Corner{"DemoUI/videoBtn", true, false},
                          Corner{"DemoUI/palsBtn", false, true}, Corner{"DemoUI/aboutBtn", true, true}}) {
    const Rect r = ScreenRectOf(*game.Find(c.path)).value();
    const float side = c.right ? output.x - (r.x + r.w) : r.x;
    const float edge = c.bottom ? output.y - (r.y + r.h) : r.y;
    EXPECT_TRUE(side >= 0 && side <= margin && edge >= 0 && edge <= margin)
        << c.path << " is " << side << " px from its side and " << edge << " px from its edge";
  }

  std::vector<std::pair<const engine::Object*, Rect>> shown;
  CollectShown(*game.Find("DemoUI"), {-1e6f, -1e6f, 2e6f, 2e6f}, shown);
  EXPECT_GT(shown.size(), 40u) << "the pals panel and its rows should show too";
  for (const auto& [object, r] : shown)
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= output.x + 0.5f && r.y + r.h <= output.y + 0.5f)
        << object->Path() << " is cut off: " << r.x << "," << r.y << " " << r.w << "x" << r.h;

  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  ASSERT_EQ(shot->w, shape.width);
  ASSERT_EQ(shot->h, shape.height);
  SDL_LockSurface(shot);
  std::set<int> colours;
  for (int y = 0; y < shot->h; y += 4)
    for (int x = 0; x < shot->w; x += 4) {
      const Rgb p = PixelAt(shot, x, y);
      colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
    }
  // The drop button's face is green where the picture has it.
  const Rect drop = ScreenRectOf(*game.Find("DemoUI/dropBtn")).value();
  int green = 0, seen = 0;
  for (float y = drop.y + drop.h * 0.2f; y < drop.y + drop.h * 0.8f; y += 3)
    for (float x = drop.x + drop.w * 0.05f; x < drop.x + drop.w * 0.95f; x += 3) {
      const Rgb p = PixelAt(shot, int(x), int(y));
      green += p.g > 150 && p.g > p.r + 40 && p.g > p.b + 40;
      ++seen;
    }
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
  EXPECT_GT(colours.size(), 100u) << "the frame looks blank";
  EXPECT_GT(green, seen / 3) << "no green drop button where the layout puts it";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DemoScreenshotTest,
                         ::testing::Values(Shape{1280, 720}, Shape{1024, 768}, Shape{2340, 1080}, Shape{1080, 1920}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
