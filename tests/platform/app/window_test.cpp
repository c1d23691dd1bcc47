/*
 * Opens and closes real windows to check that position, size and full-screen state carry over
 * through the placement file. Most tests close one window and then examine the file or what a
 * second window makes of it. The fixture starts and stops SDL's video subsystem around each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/Window.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryDirectory.h"

namespace engine {
namespace {

// Real SDL windows under the dummy video driver: no display needed. Its one display is 1024x768.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its video driver during initialisation, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

  std::unique_ptr<Window> Open() {
    auto window = Window::Create({.placementFile = file});
    EXPECT_TRUE(window);
    return window;
  }
  static std::pair<int, int> Position(const Window& window) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window.sdl(), &x, &y);
    return {x, y};
  }

  TemporaryDirectory dir;
  // The folder does not exist at first, so a window opened here starts without a saved placement.
  std::filesystem::path file = dir / "kickpals" / "window.json";
};

TEST_F(WindowTest, OpensWhereAndAsLargeAsItWasLeft) {
  {
    // The inner scope destroys this window before the next one opens, so the second can learn its
    // place only from the file.
    auto first = Open();
    EXPECT_EQ(first->size(), (Vec2{1280, 720}));
    SDL_SetWindowPosition(first->sdl(), 60, 40);
    ASSERT_TRUE(first->SetSize(900, 500));
  }
  auto next = Open();
  EXPECT_EQ(next->size(), (Vec2{900, 500}));
  EXPECT_EQ(Position(*next), std::make_pair(60, 40));
  EXPECT_FALSE(next->fullscreen());
}

TEST_F(WindowTest, FullScreenIsKeptWithTheSizeToGoBackTo) {
  {
    auto first = Open();
    ASSERT_TRUE(first->SetSize(900, 500));
    first->SetFullscreen(true);
    ASSERT_TRUE(first->fullscreen());
  }
  const std::optional<WindowPlacement> kept = WindowPlacement::Read(file);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->fullscreen);
  // The windowed size is kept, not that of the full screen, so leaving full screen in the next run
  // has 900 by 500 to return to.
  EXPECT_EQ(kept->width, 900);
  EXPECT_EQ(kept->height, 500);

  auto next = Open();
  EXPECT_TRUE(next->fullscreen());
  next->SetFullscreen(false);
  EXPECT_EQ(next->size(), (Vec2{900, 500}));
}

// A start writes nothing that did not change: the file is left exactly as it was.
TEST_F(WindowTest, APlacementThatDidNotChangeIsNotWrittenAgain) {
  std::filesystem::create_directories(file.parent_path());
  // This placement fits the 1024x768 display as it is (60 + 900 = 960, 40 + 500 = 540), so opening
  // has no reason to adjust it. The comparison is byte for byte, so even a change of spacing would
  // show.
  const std::string compact = R"({"x":60,"y":40,"width":900,"height":500,"fullscreen":false,"maximized":false})";
  std::ofstream(file) << compact;
  Open().reset();
  EXPECT_EQ(Files::ReadAll(file), compact);
}

TEST_F(WindowTest, WithoutAPlacementFileNothingIsKept) {
  auto window = Window::Create();
  ASSERT_TRUE(window);
  window->SetSize(900, 500);
  // Closing comes before the check, so a write made on destruction would be found too.
  window.reset();
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

}  // namespace
}  // namespace engine
