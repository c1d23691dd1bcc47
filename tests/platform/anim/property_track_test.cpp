/*
 * Feeds malformed track descriptions to PropertyTrack::FromJson and checks that each is refused
 * with a message naming the track and the broken rule. All cases sit in one table and run through
 * the same loop, so a new rule needs only a new row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/anim/PropertyTrack.h"

namespace engine::anim {
namespace {

TEST(PropertyTrackJson, NamesTheTrackAndTheRule) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // A path is joined to the property with a dot, as in "label.colour"; without one the property
  // stands alone. The offending key is echoed as compact JSON, so [0, "red"] in the input is
  // expected as [0,"red"].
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
    // Both are fresh for each case, so a message left by one row cannot satisfy the next.
    PropertyTrack track;
    std::string error;
    EXPECT_FALSE(PropertyTrack::FromJson(nlohmann::json::parse(c.json), track, error)) << c.json;
    // Only a fragment has to match, which lets a row pin the part it is about and leave the rest
    // of the wording free.
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine::anim
