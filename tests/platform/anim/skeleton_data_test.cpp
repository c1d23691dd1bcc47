#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "platform/anim/SkeletonData.h"

namespace engine::anim {
namespace {

TEST(SkeletonDataJson, NamesThePartOrAnimationThatBreaksARule) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  const Case cases[] = {
      {R"({"parts": [{"name": "a", "parent": "b"}, {"name": "b"}]})", "listed before"},
      {R"({"parts": [{"name": "a"}, {"name": "a"}]})", "unique"},
      {R"({"parts": [{"name": "a"}], "animations": [{"name": "x", "tracks": [{"path": "z", "property": "y", "keys": [[0, 1]]}]}]})",
       "no part named \"z\""},
      {R"({"parts": [{"name": "a"}], "animations": [{"name": "x", "tracks": [{"path": "a", "property": "tint", "keys": [[0, 1]]}]}]})",
       "animation \"x\""},
      {R"({"animations": []})", "skeleton data"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SkeletonData::FromJson(nlohmann::json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine::anim
