/*
 * Checks how skeleton JSON is validated and how one animation is built from another. The first
 * test runs a table of broken documents and looks for the message that names the culprit. The
 * second loads one valid document and follows the "like" animation through its merged tracks, its
 * duration and its skin.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/SkeletonData.h"

namespace engine::anim {
namespace {

TEST(SkeletonDataJson, NamesThePartOrAnimationThatBreaksARule) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // References to a parent or a "like" animation must point backwards in their list: "a" fails
  // because its parent "b" comes after it, and "x" fails because "y" does. A fault inside a track
  // is reported with the name of the animation around it.
  const Case cases[] = {
      {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "listed before"},
      {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "unique"},
      {R"({"parts": [{"name": "a"}], "animations": [{"name": "x", "tracks": [{"path": "z", "property": "y", "keys": [[0, 1]]}]}]})",
       "no part named \"z\""},
      {R"({"parts": [{"name": "a"}], "animations": [{"name": "x", "tracks": [{"path": "a", "property": "tint", "keys": [[0, 1]]}]}]})",
       "animation \"x\""},
      {R"({"animations": []})", "skeleton data"},
      {R"({"parts": [{"name": "a", "alpha": 2}]})", "part \"a\": alpha"},
      {R"({"parts": [{"name": "a"}], "skins": {"gold": {"b": "x.svg"}}})", "skin \"gold\": no part named \"b\""},
      {R"({"parts": [{"name": "a"}], "animations": [{"name": "x", "skin": "gold"}]})", "no skin named \"gold\""},
      {R"({"parts": [{"name": "a"}], "animations": [{"name": "x", "like": "y"}, {"name": "y"}]})", "must be listed before it"},
      {R"({"parts": [{"name": "a"}], "animations": [{"name": "x"}, {"name": "x"}]})", "names must be unique"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonData::FromJson(nlohmann::json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

// Seven chests that move alike: each design's animation is like a shared one, in its own skin.
TEST(SkeletonDataJson, AnAnimationLikeAnotherTakesItsTracksAndReplacesOnlyWhatItAnimatesItself) {
  std::string error;
  const auto data = SkeletonData::FromJson(nlohmann::json::parse(R"({
    "parts": [{"name": "lid", "sprite": "wood/lid.svg", "pivot": [0.5, 0], "alpha": 0}, {"name": "spark"}],
    "skins": {"gold": {"lid": "gold/lid.svg"}},
    "animations": [
      {"name": "open", "tracks": [{"path": "lid", "property": "scale", "keys": [[0, 1], [0.8, 2]]},
                                  {"path": "lid", "property": "y", "keys": [[0, 0], [0.5, 10]]}]},
      {"name": "goldOpen", "like": "open", "skin": "gold",
       "tracks": [{"path": "lid", "property": "scaleY", "keys": [[0, 1], [1.2, 3]]},
                  {"path": "spark", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}]}
    ]})"), error);
  // Stops the test on a failed parse, since everything below dereferences data.
  ASSERT_TRUE(data) << error;
  EXPECT_EQ(data->parts[0].pivot, Vec2(0.5f, 0));
  // Zero is a legal alpha and must survive loading; the table above has 2 being refused.
  EXPECT_FLOAT_EQ(data->parts[0].alpha, 0);
  const SkeletonAnimationData* gold = data->FindAnimation("goldOpen");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->skin, "gold");
  // The longest track that remains sets the duration: y ends at 0.5, scaleY at 1.2 and the spark's
  // alpha at 0.2.
  EXPECT_FLOAT_EQ(gold->duration, 1.2f);
  // Reduced to path and property pairs, so that one comparison covers the count, the content and
  // the order: the inherited track first, then the animation's own.
  std::vector<std::pair<std::string, AnimatedProperty>> tracks;
  for (const PropertyTrack& t : gold->tracks) tracks.emplace_back(t.path, t.property);
  // scaleY replaces the shared scale; y stays; spark's alpha is added.
  EXPECT_EQ(tracks, (std::vector<std::pair<std::string, AnimatedProperty>>{
                        {"lid", AnimatedProperty::PositionY}, {"lid", AnimatedProperty::ScaleY}, {"spark", AnimatedProperty::Alpha}}));
  // Building goldOpen must leave the animation it copies from with both of its tracks.
  EXPECT_EQ(data->FindAnimation("open")->tracks.size(), 2u);
  ASSERT_TRUE(data->FindSkin("gold"));
  EXPECT_EQ(data->FindSkin("gold")->sprites, (std::vector<std::pair<std::string, std::string>>{{"lid", "gold/lid.svg"}}));
}

}  // namespace
}  // namespace engine::anim
