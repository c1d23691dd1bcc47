// Two players tell their fighters apart by colour: in a two-player match the left fighter wears
// the left player's blue around its head and the right one the right player's orange, with two
// different characters and with the same one twice, on a desktop window and a phone held
// sideways. Each match is written to <build>/screenshots/match_<fighters>_<screen>.png and the
// picture itself is read for the two colours around the two heads.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "support/GameHarness.h"
#include "support/SurfacePixels.h"

namespace {

using engine::Vec2;

using testing_support::PixelAt;
using testing_support::Rgb;

constexpr Rgb kLeftBlue{0x3a, 0x9b, 0xff};
constexpr Rgb kRightOrange{0xff, 0x8a, 0x3d};

bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 60; }

struct MatchCase {
  const char* name;
  int left, right;  // characters
  const char* screen;
  int width, height;
};
void PrintTo(const MatchCase& c, std::ostream* out) { *out << c.name << "_" << c.screen; }

class FighterColours : public ::testing::TestWithParam<MatchCase> {
 protected:
  // Of 48 points on a circle through the ring around the fighter's head, how many show each colour.
  struct Around {
    int blue = 0, orange = 0;
  };
  Around ColoursAround(SDL_Surface* shot, const Player& fighter) {
    const engine::Camera& camera = *engine::Camera::MainOf(game.app().scene());
    const Vec2 head = fighter.transform().position().xy();
    const Vec2 centre = camera.WorldToScreenPoint(head);
    const float radius = (camera.WorldToScreenPoint(head + Vec2{kRingRadius, 0}) - centre).Length();
    Around seen;
    for (int i = 0; i < 48; ++i) {
      const float a = float(i) * 2 * 3.14159265f / 48;
      const Rgb p = PixelAt(shot, int(centre.x + radius * std::cos(a)), int(centre.y + radius * std::sin(a)));
      seen.blue += Near(p, kLeftBlue);
      seen.orange += Near(p, kRightOrange);
    }
    return seen;
  }

  static constexpr float kRingRadius = 0.6f;  // world units: through the coloured band of the art
  testing_support::GameHarness game;
};

TEST_P(FighterColours, EachSideWearsItsPlayersColour) {
  const MatchCase& c = GetParam();
  ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
  ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
  ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
  ASSERT_TRUE(game.player().Resize(c.width, c.height));
  GameController& match = *GameController::ins;
  match.leftPlayerId = c.left;
  match.rightPlayerId = c.right;
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/twoPlayerBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/twoPlayer/changeMap/playBtn"));
  ASSERT_TRUE(game.WaitFor("UI/ingame/ready", 3));
  ASSERT_TRUE(game.Tap("UI/ingame/ready/leftBtn"));
  game.WaitReal(0.4);
  const auto file = game.Screenshot(std::string("match_") + c.name + "_" + c.screen);

  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  SDL_LockSurface(shot);
  const Around left = ColoursAround(shot, *match.left);
  const Around right = ColoursAround(shot, *match.right);
  SDL_UnlockSurface(shot);
  SDL_FreeSurface(shot);
  // The leg and the arena cover part of each ring; most of it shows.
  EXPECT_GT(left.blue, 24) << "the left fighter's ring";
  EXPECT_EQ(left.orange, 0);
  EXPECT_GT(right.orange, 24) << "the right fighter's ring";
  EXPECT_EQ(right.blue, 0);
}

INSTANTIATE_TEST_SUITE_P(Matches, FighterColours,
                         ::testing::Values(MatchCase{"two_fighters", 1, 10, "1280x720", 1280, 720},
                                           MatchCase{"two_fighters", 1, 10, "2340x1080", 2340, 1080},
                                           MatchCase{"same_fighter", 0, 0, "1280x720", 1280, 720},
                                           MatchCase{"same_fighter", 0, 0, "2340x1080", 2340, 1080}),
                         [](const auto& info) { return std::string(info.param.name) + "_" + info.param.screen; });

}  // namespace
