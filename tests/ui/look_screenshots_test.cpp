// Pictures of the match's moments for people to look at, at a desktop window and a phone held
// either way: the ready prompt, a landing with dust, the point's callout and the end screen,
// written to <build>/screenshots/look_<moment>_<width>x<height>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "match/TwoPlayerMatchFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "scene/DustPuffs.h"

namespace {

struct Shape {
  int width, height;
};
void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class LookScreenshots : public TwoPlayerMatchFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.player().Resize(GetParam().width, GetParam().height));
    TwoPlayerMatchFixture::SetUp();
  }
  void Shot(const std::string& moment) {
    const auto path = game.Screenshot("look_" + moment + "_" + std::to_string(GetParam().width) + "x" +
                                      std::to_string(GetParam().height));
    // A picture, not a blank frame: a frame of one colour packs into a few hundred bytes.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 20000u) << path;
  }
};

TEST_P(LookScreenshots, TheReadyPromptALandingThePointAndTheEnd) {
  game.WaitReal(0.3);
  Shot("ready");

  TapReady();
  game.Frames(30);
  engine::Object& foot = fighter(true).foot->object();
  scene().SendCollisionEnter(Floor(), {&foot, foot.tag(), foot.transform().position().xy(), 12});
  game.Frames(6);
  EXPECT_GT(game.Find("Dust")->GetComponent<DustPuffs>()->flying(), 0);
  Shot("landing");

  Land(true);
  game.WaitReal(0.3);
  EXPECT_TRUE(game.IsActive("UI/ingame/pointMoment/rightTxt"));
  Shot("point");

  ASSERT_TRUE(game.WaitFor(two_player::kReady, 3));
  match().twoPlayerRightPoint = GameController::kWinningPoints - 1;
  TapReady();
  Land(true);
  ASSERT_TRUE(game.WaitFor(two_player::kEnd, 5));
  game.WaitReal(0.6);
  Shot("end");
}

INSTANTIATE_TEST_SUITE_P(Shapes, LookScreenshots,
                         ::testing::Values(Shape{1280, 720}, Shape{2340, 1080}, Shape{1080, 1920}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
