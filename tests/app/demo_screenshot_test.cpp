#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "ContentPaths.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "scene/DemoScene.h"
#include "support/TemporaryDirectory.h"

namespace {

struct Rgb {
  int r, g, b;
};

Rgb PixelAt(SDL_Surface* s, int x, int y) {
  Uint8 r, g, b;
  const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  Uint32 value = 0;
  std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_GetRGB(value, s->format, &r, &g, &b);
  return {r, g, b};
}

TEST(DemoScreenshotTest, HeadlessRunWritesAPictureOfTheDemo) {
  testing_support::TemporaryDirectory dir;
  engine::AppSettings settings;
  settings.headless = true;
  settings.dataDirectory = dir.path();
  settings.maxFrames = 120;
  settings.finalScreenshot = (dir / "demo.png").string();
  ApplyContentPaths(settings);
  {
    engine::Application app(settings);
    app.scene().SetSceneList({BuildDemoScene});
    app.scene().LoadSceneNow(0);
    ASSERT_EQ(app.Run(), 0);
  }

  SDL_Surface* shot = IMG_Load(settings.finalScreenshot.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  ASSERT_EQ(shot->w, 1280);
  ASSERT_EQ(shot->h, 720);
  SDL_LockSurface(shot);
  std::set<int> colours;
  int skyPixels = 0, warmPixels = 0;
  for (int y = 0; y < shot->h; y += 4) {
    for (int x = 0; x < shot->w; x += 4) {
      const Rgb p = PixelAt(shot, x, y);
      colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
      if (y < 200 && p.b > 200 && p.b > p.r + 40) ++skyPixels;          // the city sky
      if (y > 360 && p.r > 200 && p.g > 150 && p.b < 90) ++warmPixels;  // yellow and orange heads
    }
  }
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
  EXPECT_GT(colours.size(), 100u) << "the frame looks blank";
  EXPECT_GT(skyPixels, 2000) << "no sky where the background should be";
  EXPECT_GT(warmPixels, 50) << "no fighter heads in the lower half";
}

}  // namespace
