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
#include "support/TemporaryDirectory.h"

namespace engine::anim {
namespace {

PropertyTrack Track(const char* json) {
  PropertyTrack track;
  std::string error;
  EXPECT_TRUE(PropertyTrack::FromJson(nlohmann::json::parse(json), track, error)) << error;
  return track;
}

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
  auto& image = star.AddComponent<ui::Image>();
  auto& label = star.AddComponent<ui::Text>("3");
  const PropertyTrack track =
      Track(R"({"path": "star", "property": "color", "keys": [[0, "#000000"], [1, "#ff336680", "inCubic"], [2, "#ffffff"]]})");
  EXPECT_EQ(track.endTime(), 2);
  track.Apply(badge, 0.5f);
  ExpectColor(image.color, {0.5f, 0.1f, 0.2f, 1 - 0.5f * (127 / 255.0f)});
  ExpectColor(label.color, image.color);
  track.Apply(badge, 1.5f);  // the ease of the key at 1
  ExpectColor(label.color, {1, 0.2f + 0.8f * 0.125f, 0.4f + 0.6f * 0.125f, 128 / 255.0f + (127 / 255.0f) * 0.125f});
}

class SpriteTrack : public ::testing::Test {
 protected:
  SpriteTrack() {
    for (const char* name : {"off.svg", "on.svg"})
      std::ofstream(art / name) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)";
  }
  testing_support::TemporaryDirectory art;
  SpriteCache sprites{SpriteCacheSettings{art.path().string()}};
  Scene scene;
  ui::Image& image = scene.CreateObject("star").AddComponent<ui::Image>();
  const PropertyTrack track = Track(R"({"property": "sprite", "keys": [[0.5, "on.svg"], [0, "off.svg"], [1, "off.svg"]]})");
};

TEST_F(SpriteTrack, SwapsTheArtAtEachKeyAndHoldsItUntilTheNext) {
  scene.SetService<SpriteCache>(&sprites);
  const struct {
    float time;
    const char* art;
  } cases[] = {{-1, "off.svg"}, {0.49f, "off.svg"}, {0.5f, "on.svg"}, {0.99f, "on.svg"}, {1, "off.svg"}, {5, "off.svg"}};
  for (const auto& c : cases) {
    track.ApplyTo(image.object(), c.time);
    EXPECT_EQ(image.sprite(), sprites.Load(c.art)) << "at " << c.time;
  }
  EXPECT_FALSE(image.sprite()->placeholder);
}

TEST_F(SpriteTrack, WithoutASpriteCacheTheFaceStays) {
  track.ApplyTo(image.object(), 0.5f);
  EXPECT_EQ(image.sprite(), nullptr);
}

TEST(PropertyTrackJson, NamesTheTrackAndTheRule) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  const Case cases[] = {
      {R"([1])", "a track must be an object"},
      {R"({"path": "label", "property": "colour", "keys": [[0, 1]]})", "track \"label.colour\": unknown property \"colour\" (x, y"},
      {R"({"property": "scale"})", "track \"scale\": no keys"},
      {R"({"path": "a/b", "property": "color", "keys": [[0, "red"]]})",
       "track \"a/b.color\": key [0,\"red\"]: the colour must be \"#rrggbb\" or \"#rrggbbaa\""},
      {R"({"property": "color", "keys": [[0, 0.5]]})", "colour must be"},
      {R"({"property": "color", "keys": [[0, "#fff", "outBack"]]})", "colour must be"},
      {R"({"property": "sprite", "keys": [[0, "on.svg", "linear"]]})", "each key must be [time, \"art path\"]"},
      {R"({"property": "sprite", "keys": [[0, ""]]})", "track \"sprite\": key [0,\"\"]: the art path must be a non-empty string"},
      {R"({"property": "x", "keys": []})", "track \"x\": keys must be a non-empty list"},
      {R"({"property": "x", "keys": {"t": 0}})", "non-empty list"},
      {R"({"property": "x", "keys": [[0]]})", "key [0]: each key must be [time, number] or [time, number, \"ease\"]"},
      {R"({"property": "x", "keys": [["0", 1]]})", "each key must be"},
      {R"({"property": "x", "keys": [[0, 1, "linear", 2]]})", "each key must be"},
      {R"({"property": "alpha", "keys": [[0, "#ffffff"]]})", "must be a number"},
      {R"({"property": "y", "keys": [[0, 1, "bounce"]]})", "unknown ease \"bounce\" (linear, inCubic"},
      {R"({"property": "y", "keys": [[0, 1, 2]]})", "unknown ease 2"},
  };
  for (const Case& c : cases) {
    PropertyTrack track;
    std::string error;
    EXPECT_FALSE(PropertyTrack::FromJson(nlohmann::json::parse(c.json), track, error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine::anim
