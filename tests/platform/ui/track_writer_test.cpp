// Tracks played on widgets: colours, alpha and art.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "platform/anim/PropertyTrack.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TrackWriter.h"
#include "support/TemporaryDirectory.h"

namespace engine::ui {
namespace {

// Parses one track, putting the parser's own message in the failure.
anim::PropertyTrack Track(const char* json) {
  anim::PropertyTrack track;
  std::string error;
  EXPECT_TRUE(anim::PropertyTrack::FromJson(nlohmann::json::parse(json), track, error)) << error;
  return track;
}

// Compares within a small tolerance, as the channels come from bytes divided by 255 and then
// blended.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorTrack, EveryImageAndTextOfTheTargetTakesTheColourChannelByChannel) {
  Scene scene;
  Object& badge = scene.CreateObject("badge");
  Object& star = scene.CreateObject("star", &badge);
  auto& image = star.AddComponent<Image>();
  auto& label = star.AddComponent<Text>("3");
  // The path is looked up from the object passed to ApplyTrack, here badge, whose child star holds
  // both graphics.
  const anim::PropertyTrack track =
      Track(R"({"path": "star", "property": "color", "keys": [[0, "#000000"], [1, "#ff336680", "inCubic"], [2, "#ffffff"]]})");
  EXPECT_EQ(track.endTime(), 2);
  ApplyTrack(track, badge, 0.5f);
  // Halfway to the second key with no ease named, so linear: red 0 to 1 gives 0.5, green 0 to 0.2
  // gives 0.1, blue 0 to 0.4 gives 0.2. Alpha falls from 255 towards 128.
  ExpectColor(image.color, {0.5f, 0.1f, 0.2f, 1 - 0.5f * (127 / 255.0f)});
  ExpectColor(label.color, image.color);
  ApplyTrack(track, badge, 1.5f);  // the ease of the key at 1
  // Halfway again, but inCubic turns 0.5 into 0.125, so green goes from 0.2 to 0.3.
  ExpectColor(label.color, {1, 0.2f + 0.8f * 0.125f, 0.4f + 0.6f * 0.125f, 128 / 255.0f + (127 / 255.0f) * 0.125f});
}

class SpriteTrack : public ::testing::Test {
 protected:
  SpriteTrack() {
    for (const char* name : {"off.svg", "on.svg"})
      std::ofstream(art / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)";
  }
  // Declared before sprites, which is built from its path. The files are written in the
  // constructor's body, before a test loads them.
  testing_support::TemporaryDirectory art;
  SpriteCache sprites{SpriteCacheSettings{art.path().string()}};
  Scene scene;
  Image& image = scene.CreateObject("star").AddComponent<Image>();
  // The keys are out of time order on purpose: the result must follow their times, not their
  // places in the list. With no path, the track acts on the object it is applied to.
  const anim::PropertyTrack track = Track(R"({"property": "sprite", "keys": [[0.5, "on.svg"], [0, "off.svg"], [1, "off.svg"]]})");
};

TEST_F(SpriteTrack, SwapsTheArtAtEachKeyAndHoldsItUntilTheNext) {
  // Registered here and not in the fixture, because the other test needs a scene without the
  // service.
  scene.SetService<SpriteCache>(&sprites);
  const struct {
    float time;
    const char* art;
  } cases[] = {{-1, "off.svg"}, {0.49f, "off.svg"}, {0.5f, "on.svg"}, {0.99f, "on.svg"}, {1, "off.svg"}, {5, "off.svg"}};
  for (const auto& c : cases) {
    ApplyTrackTo(track, image.object(), c.time);
    EXPECT_EQ(image.sprite(), sprites.Load(c.art)) << "at " << c.time;
  }
  // Matching sprites could both be placeholders; this shows that the art was really loaded.
  EXPECT_FALSE(image.sprite()->placeholder);
}

TEST_F(SpriteTrack, WithoutASpriteCacheTheFaceStays) {
  // At 0.5 the track asks for on.svg, but with no cache to load it the image keeps the null sprite
  // it began with.
  ApplyTrackTo(track, image.object(), 0.5f);
  EXPECT_EQ(image.sprite(), nullptr);
}

}  // namespace
}  // namespace engine::ui
