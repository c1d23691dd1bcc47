/*
 * Checks the order, exact text and failures of the Json helpers. Compact output is compared as
 * whole strings, so a changed member order or an added space fails.
 */
#include "platform/io/Json.h"

#include <gtest/gtest.h>

#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

TEST(Json, MembersKeepInsertionOrder) {
  Json record;
  record["zeta"] = 1;
  record["alpha"] = true;
  record["mid"] = "x";
  EXPECT_EQ(ToCompactJson(record), R"({"zeta":1,"alpha":true,"mid":"x"})");
}

TEST(Json, ParsedOrderSurvivesARewrite) {
  const std::string text = R"({"id":3,"curValue":0,"claimed":false,"claimed2":true})";
  EXPECT_EQ(ToCompactJson(ParseJson(text)), text);
}

TEST(Json, CompactTextHasNoSpacesAndKeepsUtf8) {
  Json list = {{"Items", Json::array({1, -2, 2147483647})}, {"name", "Zoë"}};
  EXPECT_EQ(ToCompactJson(list), "{\"Items\":[1,-2,2147483647],\"name\":\"Zo\xC3\xAB\"}");
}

TEST(Json, BadTextThrowsJsonError) {
  EXPECT_THROW(ParseJson("{\"Items\":["), JsonError);
  EXPECT_THROW(ParseJson(""), JsonError);
  // The bytes enter through the constructor, not the parser, so the writer has to reject them:
  // 0xFF never occurs in UTF-8.
  EXPECT_THROW(ToCompactJson(Json("\xFF\xFE")), JsonError);
}

TEST(Json, TextPastTheLimitsIsRefusedBeforeItCanHurt) {
  // The brackets balance, so only the depth can be at fault; 64 levels below still parse and 65 do
  // not.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  EXPECT_THROW(ParseJson(deep), JsonError);
  EXPECT_NO_THROW(ParseJson(std::string(64, '[') + std::string(64, ']')));
  EXPECT_THROW(ParseJson(std::string(65, '[') + std::string(65, ']')), JsonError);
  // Nine characters at depth one: only the limit of 4 can be exceeded here.
  EXPECT_THROW(ParseJson("[1, 2, 3]", JsonLimits{4, 64}), JsonError);
}

TEST(Json, ReadJsonFileNamesTheFileInItsError) {
  testing_support::TemporaryDirectory dir;
  Files::WriteAtomic(dir / "broken.json", "{oops");
  try {
    ReadJsonFile(dir / "broken.json");
    // Without this, a call that returned normally would skip the catch and pass.
    FAIL() << "a broken file must throw";
  } catch (const JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos);
  }
  EXPECT_THROW(ReadJsonFile(dir / "missing.json"), FileError);
}

}  // namespace
}  // namespace engine
