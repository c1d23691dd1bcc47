/*
 * Checks a SkeletonAnimation built from JSON skeleton data: its parts become scene objects,
 * numbered tracks pose them as frames run, and onComplete reports a non-looping animation that
 * reaches its end. SkeletonTest runs a bare Scene at sixty frames a second and collects the
 * completed names; SkeletonOnCanvas adds a canvas, art files and a SpriteCache to check pivots,
 * alpha and skins. The cache is registered as a scene service before the component is added, since
 * the parts are expected to show their art with no frame run in between.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/SkeletonAnimation.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/TemporaryDirectory.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

namespace engine::ui {
namespace {

// Two linked parts and a loose one. h1_1 gives no duration and runs to its last key at 1 second,
// h1_2 likewise to 0.6, while pulse names 2 seconds, one more than its keys cover.
std::shared_ptr<const anim::SkeletonData> Chest() {
  std::string error;
  auto data = anim::SkeletonData::FromJson(nlohmann::json::parse(R"({
    "parts": [
      {"name": "base", "position": [0, -20]},
      {"name": "lid", "parent": "base", "position": [0, 40]},
      {"name": "glow"}
    ],
    "animations": [
      {"name": "h1_1", "tracks": [{"path": "lid", "property": "y", "keys": [[0, 40], [0.5, 44], [1, 40]]}]},
      {"name": "h1_2", "tracks": [{"path": "lid", "property": "rotation", "keys": [[0, 0], [0.6, 30]]}]},
      {"name": "pulse", "duration": 2, "tracks": [{"path": "glow", "property": "scale", "keys": [[0, 1], [1, 2]]}]}
    ]})"), error);
  EXPECT_TRUE(data) << error;
  return std::make_shared<const anim::SkeletonData>(*data);
}

class SkeletonTest : public ::testing::Test {
 protected:
  SkeletonTest() {
    skeleton.onComplete.AddListener([this](const TrackEntry& e) { completed.push_back(e.animationName); });
  }
  // Runs whole frames of a sixtieth; adding 0.5 before the cast rounds to the nearest count, so a
  // product just under 12 for 0.2 seconds still gives 12 frames.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) scene.RunFrame(1.0 / 60);
  }
  Scene scene;
  // Created in scene, so it must be declared after it. The listener is added in the constructor's
  // body, when completed exists too.
  SkeletonAnimation& skeleton = scene.CreateObject("chest").AddComponent<SkeletonAnimation>(Chest());
  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, PartsAreBuiltAtTheirRestPoseUnderTheirParents) {
  Object* lid = skeleton.FindPart("lid");
  ASSERT_TRUE(lid);
  EXPECT_EQ(lid->parent(), skeleton.FindPart("base"));
  EXPECT_EQ(lid->transform().localPosition(), Vec3(0, 40, 0));
}

TEST_F(SkeletonTest, AOnceAnimationCompletesOnceWithItsNameAndHoldsItsLastPose) {
  // The animation lasts 0.6 seconds: 0.5 leaves it running and 0.2 more takes it past its end. The
  // further second shows that the completion is not repeated and that the last key, 30 degrees,
  // stays.
  ASSERT_TRUE(skeleton.SetAnimation(0, "h1_2", false));
  Seconds(0.5);
  EXPECT_TRUE(completed.empty());
  Seconds(0.2);
  EXPECT_EQ(completed, std::vector<std::string>{"h1_2"});
  Seconds(1);
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_FLOAT_EQ(skeleton.FindPart("lid")->transform().localRotation(), 30);
}

TEST_F(SkeletonTest, ALoopingTrackNeverCompletes) {
  skeleton.SetAnimation(0, "h1_1", true);
  // Three whole loops of 1 second and a quarter of the fourth: halfway from 40 at 0 to 44 at 0.5,
  // so 42.
  Seconds(3.25);
  EXPECT_TRUE(completed.empty());
  EXPECT_NEAR(skeleton.FindPart("lid")->transform().localPosition().y, 42, 0.1f);
}

TEST_F(SkeletonTest, TracksPlayTogetherAndClearingOneReturnsItsPartsToRest) {
  skeleton.SetAnimation(0, "h1_1", true);
  // Tracks 1 and 2 stay unset: the numbers in use may leave gaps.
  skeleton.SetAnimation(3, "pulse", true);
  Seconds(0.5);
  // Half a second is midway between glow's keys 1 and 2, and exactly on the lid's middle key, 44.
  EXPECT_NEAR(skeleton.FindPart("glow")->transform().localScale().x, 1.5f, 0.02f);
  EXPECT_NEAR(skeleton.FindPart("lid")->transform().localPosition().y, 44, 0.1f);
  skeleton.ClearTrack(3);
  EXPECT_EQ(skeleton.GetCurrent(3), nullptr);
  // No frame has run since ClearTrack, so the call itself must put back the rest scale, which is 1
  // for a part that gives none.
  EXPECT_FLOAT_EQ(skeleton.FindPart("glow")->transform().localScale().x, 1);
  EXPECT_EQ(skeleton.GetCurrent(0)->animationName, "h1_1");
}

TEST_F(SkeletonTest, ReplacingATrackBeforeItsEndCompletesNothingAndUnknownNamesAreRefused) {
  skeleton.SetAnimation(0, "h1_2", false);
  // Half of h1_2's 0.6 seconds. Had the replaced entry lived on, its completion would show within
  // the second that follows.
  Seconds(0.3);
  skeleton.SetAnimation(0, "h1_1", true);
  Seconds(1);
  EXPECT_TRUE(completed.empty());
  // An unknown name returns null and leaves the looping entry in place, rather than emptying the
  // track.
  EXPECT_EQ(skeleton.SetAnimation(0, "nope", false), nullptr);
  EXPECT_EQ(skeleton.GetCurrent(0)->animationName, "h1_1");
}

TEST_F(SkeletonTest, ACompleteHandlerCanStartTheNextAnimation) {
  // Added after the fixture's listener, which records the name. It sets the same track again while
  // that track's completion is still being reported.
  skeleton.onComplete.AddListener([this](const TrackEntry& e) {
    if (e.animationName == "h1_2") skeleton.SetAnimation(0, "h1_2", false);
  });
  skeleton.SetAnimation(0, "h1_2", false);
  // The plays end at about 0.6 and 1.2 seconds and a third would end at 1.8, so 1.3 leaves exactly
  // two names.
  Seconds(1.3);
  EXPECT_EQ(completed, (std::vector<std::string>{"h1_2", "h1_2"}));
}

TEST(SkeletonSprites, PartsShowTheirArtAtNativeSize) {
  const engine::TemporaryDirectory folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "chest");
  std::ofstream(dir / "chest" / "lid.svg")
      << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 120 40"><rect width="120" height="40" fill="#c60"/></svg>)";
  // The scene is given only this object's address; declared first, the cache is destroyed after
  // the scene.
  SpriteCache sprites(SpriteCacheSettings{dir.string()});
  Scene scene;
  scene.SetService<SpriteCache>(&sprites);
  std::string error;
  auto data = anim::SkeletonData::FromJson(
      nlohmann::json::parse(R"({"parts": [{"name": "lid", "sprite": "chest/lid.svg"}, {"name": "joint"}]})"), error);
  ASSERT_TRUE(data) << error;
  auto& skeleton = scene.CreateObject("chest").AddComponent<SkeletonAnimation>(
      std::make_shared<const anim::SkeletonData>(*data));
  auto* lid = skeleton.FindPart("lid")->GetComponent<Image>();
  ASSERT_TRUE(lid);
  // Shows that the file itself was loaded. The size then comes from its viewBox, 120 by 40, as the
  // JSON gives none.
  EXPECT_FALSE(lid->sprite()->placeholder);
  EXPECT_EQ(skeleton.FindPart("lid")->GetComponent<RectTransform>()->sizeDelta(), Vec2(120, 40));
  EXPECT_EQ(skeleton.FindPart("joint")->GetComponent<Image>(), nullptr);
}

// A chest lid of two looks, on a canvas: it turns about the hinge its pivot names, starts hidden,
// and wears the skin of the animation playing.
class SkeletonOnCanvas : public ::testing::Test {
 protected:
  SkeletonOnCanvas() {
    std::filesystem::create_directories(dir / "chest");
    // The two looks differ in size, so a change of skin shows in sizeDelta as well as in the
    // sprite's name.
    Svg("chest/lid.svg", 120, 40);
    Svg("chest/gold_lid.svg", 140, 50);
    ui.scene.SetService<SpriteCache>(&sprites);
    std::string error;
    auto data = anim::SkeletonData::FromJson(nlohmann::json::parse(R"({
      "parts": [{"name": "lid", "sprite": "chest/lid.svg", "pivot": [0.5, 0], "alpha": 0},
                {"name": "gem", "parent": "lid", "position": [10, 0]}],
      "skins": {"gold": {"lid": "chest/gold_lid.svg"}},
      "animations": [
        {"name": "show", "tracks": [{"path": "lid", "property": "alpha", "keys": [[0, 1], [1, 1]]}]},
        {"name": "goldTurn", "skin": "gold", "tracks": [{"path": "lid", "property": "rotation", "keys": [[0, 90], [1, 90]]}]}
      ]})"), error);
    EXPECT_TRUE(data) << error;
    skeleton = &ui.Widget("chest", {0, 0}, {0, 0}).AddComponent<SkeletonAnimation>(
        std::make_shared<const anim::SkeletonData>(*data));
    ui.Frame();
  }
  void Svg(const std::string& path, int w, int h) {
    std::ofstream(dir / path) << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << w << " " << h
                              << "\"><rect width=\"" << w << "\" height=\"" << h << "\" fill=\"#c60\"/></svg>";
  }
  Rect CanvasRectOf(const char* part) { return skeleton->FindPart(part)->GetComponent<RectTransform>()->CanvasRect(); }
  Image& Lid() { return *skeleton->FindPart("lid")->GetComponent<Image>(); }

  // Each test its own folder: the tests run side by side.
  const engine::TemporaryDirectory folder;
  // Refers into folder and is read by sprites, so these three must keep their order. The cache
  // also comes before ui, whose scene points to it.
  const std::filesystem::path& dir = folder.path();
  SpriteCache sprites{SpriteCacheSettings{dir.string()}};
  testing::UiTestScene ui;
  SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonOnCanvas, APartTurnsAboutItsPivotAndItsChildrenHangFromThatPoint) {
  const Rect rest = CanvasRectOf("lid");  // the canvas centre is (640, 360)
  // The pivot, the middle of the bottom edge, lies on the centre: the lid is 120 wide, so it
  // starts at 640 - 60 = 580 and rises from 360. The gem's offset of 10 counts from that pivot,
  // giving 650.
  EXPECT_NEAR(rest.x, 580, 0.01f);
  EXPECT_NEAR(rest.y, 360, 0.01f);
  EXPECT_NEAR(CanvasRectOf("gem").x, 650, 0.01f);
  EXPECT_NEAR(CanvasRectOf("gem").y, 360, 0.01f);
  skeleton->SetAnimation(0, "goldTurn", true);
  ui.Frame();
  // Turned a quarter about the middle of its bottom edge: now 50 wide, standing left of it.
  const Rect turned = CanvasRectOf("lid");
  // The gold skin is 140 by 50. After the turn its height of 50 lies along x, from 590 to the
  // pivot at 640, and its width of 140 along y, from 290 to 430, centred on 360.
  EXPECT_NEAR(turned.x, 590, 0.01f);
  EXPECT_NEAR(turned.w, 50, 0.01f);
  EXPECT_NEAR(turned.y + turned.h / 2, 360, 0.01f);
}

TEST_F(SkeletonOnCanvas, APartRestsAtItsOwnAlphaAndReturnsToItWhenItsTrackIsCleared) {
  EXPECT_FLOAT_EQ(Lid().color.a, 0);
  // Both keys of show are 1, so a single frame is enough, whatever its length.
  skeleton->SetAnimation(1, "show", true);
  ui.Frame();
  EXPECT_FLOAT_EQ(Lid().color.a, 1);
  skeleton->ClearTrack(1);
  EXPECT_FLOAT_EQ(Lid().color.a, 0);
}

TEST_F(SkeletonOnCanvas, AnAnimationsSkinDressesThePartsAtNativeSizeAndTheyKeepItAfterwards) {
  EXPECT_EQ(Lid().sprite()->name, "chest/lid.svg");
  skeleton->SetAnimation(0, "goldTurn", false);
  // Read before a frame runs: SetAnimation itself puts the skin on, and the part takes the new
  // art's size.
  EXPECT_EQ(Lid().sprite()->name, "chest/gold_lid.svg");
  EXPECT_EQ(skeleton->FindPart("lid")->GetComponent<RectTransform>()->sizeDelta(), Vec2(140, 50));
  // This animation names no skin, so the gold one has to stay on.
  skeleton->SetAnimation(0, "show", true);
  ui.Frame();
  EXPECT_EQ(Lid().sprite()->name, "chest/gold_lid.svg");
}

}  // namespace
}  // namespace engine::ui
