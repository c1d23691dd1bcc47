#include "platform/io/ContentReader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Runs `read` on a reader of `text` and returns the message it fails with ("" when it passes).
template <class Read>
std::string FailureOf(const std::string& text, Read read) {
  try {
    ContentReader reader("tuning.json", text);
    read(reader.root());
    return "";
  } catch (const ContentError& e) {
    return e.what();
  }
}

TEST(ContentReaderTest, EveryBrokenRuleNamesTheFileTheValueAndTheRule) {
  struct Case {
    const char* text;
    void (*read)(const ContentNode&);
    const char* message;
  };
  const Case cases[] = {
      {R"({})", [](const ContentNode& n) { n.Member("leg"); }, "tuning.json: needs \"leg\""},
      {R"({"leg":{"length":0}})", [](const ContentNode& n) { n.Member("leg").Member("length").Float(NumberRange::Positive()); },
       "tuning.json, leg.length: must be a number above 0, not 0"},
      {R"({"x":1e39})", [](const ContentNode& n) { n.Member("x").Float(); }, "tuning.json, x: must be a finite number, not 1e+39"},
      {R"({"v":"fast"})", [](const ContentNode& n) { n.Member("v").Number(NumberRange::Fraction()); },
       "tuning.json, v: must be a number from 0 to 1"},
      {R"({"n":4294967297})", [](const ContentNode& n) { n.Member("n").Int(1, 64); }, "tuning.json, n: must be a whole number from 1 to 64"},
      {R"({"n":18446744073709551615})", [](const ContentNode& n) { n.Member("n").Int(); }, "tuning.json, n: must be a whole number"},
      // Parsed as unsigned, a number below a positive minimum still fails.
      {R"({"n":0})", [](const ContentNode& n) { n.Member("n").Int(1, 64); }, "tuning.json, n: must be a whole number from 1 to 64"},
      {R"({"n":2.5})", [](const ContentNode& n) { n.Member("n").Int(); }, "tuning.json, n: must be a whole number"},
      {R"({"rows":[{"at":[1]}]})", [](const ContentNode& n) { n.Member("rows").Items()[0].Member("at").Vector(); },
       "tuning.json, rows[0].at: must be [x, y]"},
      {R"({"rows":[]})", [](const ContentNode& n) { n.Member("rows").Items(3); }, "tuning.json, rows: needs at least 3 entries"},
      {R"({"c":"#12345g"})", [](const ContentNode& n) { n.Member("c").Colour(); }, "tuning.json, c: must be a colour"},
      {R"({"name":""})", [](const ContentNode& n) { n.Member("name").NonEmptyText(); }, "tuning.json, name: must not be empty"},
      {R"({"a":{"sise":1}})", [](const ContentNode& n) { n.Member("a").AllowOnly({"size"}); },
       "tuning.json, a.sise: is not a known setting here"},
      {R"({"kind":"Circle"})",
       [](const ContentNode& n) { n.Member("kind").Named<int>({{"Box", 0}, {"Edge", 1}}); },
       "tuning.json, kind: must be one of Box, Edge, not \"Circle\""},
  };
  for (const Case& c : cases) {
    const std::string message = FailureOf(c.text, c.read);
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.text << " gave \"" << message << "\"";
  }
}

TEST(ContentReaderTest, GoodValuesReadBack) {
  ContentReader reader("t.json", R"({"at":[1.5,-2],"c":"#ff000080","n":-3,"on":true,"kind":"Edge"})");
  const ContentNode root = reader.root();
  EXPECT_EQ(root.Member("at").Vector(), Vec2(1.5f, -2));
  const Color c = root.Member("c").Colour();
  EXPECT_FLOAT_EQ(c.r, 1);
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
  EXPECT_EQ(root.Member("n").Int(-5, 5), -3);
  EXPECT_TRUE(root.Member("on").Bool());
  EXPECT_EQ(root.Member("kind").Named<int>({{"Box", 0}, {"Edge", 1}}), 1);
  EXPECT_FALSE(root.Find("missing"));
}

TEST(ContentReaderTest, AFileThatCannotBeUsedIsAContentError) {
  testing_support::TemporaryDirectory dir;
  Files::WriteAtomic(dir / "list.json", "[1, 2]");
  Files::WriteAtomic(dir / "deep.json", "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}");
  for (const char* name : {"missing.json", "list.json", "deep.json"}) {
    try {
      ContentReader reader(dir / name);
      ADD_FAILURE() << name << " was accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), name);
    }
  }
}

}  // namespace
}  // namespace engine
