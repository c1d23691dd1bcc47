/*
 * Checks how ContentReader turns JSON text or a file into typed values, and the exact wording it
 * refuses bad input with. Tests walk from root() through Member, Find and Items to a typed read,
 * and a broken rule surfaces as a ContentError naming the file, the path to the value and the
 * rule. Names asked for along the way become the known ones, which RefuseUnknownMembers later
 * holds the text against. Most checks are tables of JSON text, a small read and the expected
 * outcome.
 */
#include "platform/io/ContentReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>

#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Runs `read` on a reader of `text` and returns the message it fails with ("" when it passes).
template <class Read>
std::string FailureOf(const std::string& text, Read read) {
  // Only ContentError is turned into a message; another exception type escapes and fails the test.
  // The text is parsed inside the try as well, so a parse failure would be returned in the same
  // way.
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
    // The lambdas in the table capture nothing, so they convert to plain function pointers.
    void (*read)(const ContentNode&);
    const char* message;
  };
  // Several numbers are picked to catch a narrowing conversion made before the range check.
  // 4294967297 is 2^32 + 1, which cut to 32 bits becomes 1 and would pass as 1 to 64.
  // 18446744073709551615 is 2^64 - 1, which read as signed becomes -1. 1e39 is finite as a double
  // but beyond the largest float, about 3.4e38.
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
      {R"({"a":{"sise":1}})", [](const ContentNode& n) { n.Member("a").AllowOnly({"size", "pos"}); },
       "tuning.json, a.sise: is not a known setting here; did you mean \"size\"?"},
      {R"({"a":{"zoom":1}})", [](const ContentNode& n) { n.Member("a").AllowOnly({"size", "pos"}); },
       "tuning.json, a.zoom: is not a known setting here (known: size, pos)"},
      {R"({"kind":"Circle"})",
       [](const ContentNode& n) { n.Member("kind").Named<int>({{"Box", 0}, {"Edge", 1}}); },
       "tuning.json, kind: must be one of Box, Edge, not \"Circle\""},
  };
  for (const Case& c : cases) {
    const std::string message = FailureOf(c.text, c.read);
    // rfind with position 0 can match only at the start, so this is a prefix test: a row may leave
    // out the end of a message. It also means an empty expected message would match anything, so
    // each row needs real text.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.text << " gave \"" << message << "\"";
  }
}

// A number exactly at a bound is inside it, unless the bound is excluded; one step past is out.
TEST(ContentReaderTest, ValuesExactlyAtABoundAreInsideIt) {
  struct Case {
    const char* text;
    bool (*inside)(const ContentNode&);
  };
  // True needs both that the read does not throw and that its predicate holds. In the rows
  // expected to be false the predicate would hold if the value were accepted, as 65 > 0 does, so
  // false there can come only from a refusal.
  auto passes = [](const char* text, bool (*read)(const ContentNode&)) {
    try {
      ContentReader reader("tuning.json", text);
      return read(reader.root().Member("v"));
    } catch (const ContentError&) {
      return false;
    }
  };
  // The rows come in pairs around a bound: 10 is inside 0.02 to 10 and 10.000001 is not. Number()
  // without a range still has a limit, as 1e30 passes and 1.0001e30 fails. Positive() excludes 0
  // itself but accepts a value as small as 1e-300.
  const std::pair<Case, bool> cases[] = {
      {{R"({"v":0.02})", [](const ContentNode& v) { return v.Number(NumberRange::Between(0.02, 10)) == 0.02; }}, true},
      {{R"({"v":10})", [](const ContentNode& v) { return v.Number(NumberRange::Between(0.02, 10)) == 10; }}, true},
      {{R"({"v":10.000001})", [](const ContentNode& v) { return v.Number(NumberRange::Between(0.02, 10)) > 0; }}, false},
      {{R"({"v":0.0199999})", [](const ContentNode& v) { return v.Number(NumberRange::Between(0.02, 10)) > 0; }}, false},
      {{R"({"v":0})", [](const ContentNode& v) { return v.Number(NumberRange::Positive()) >= 0; }}, false},
      {{R"({"v":1e-300})", [](const ContentNode& v) { return v.Number(NumberRange::Positive()) > 0; }}, true},
      {{R"({"v":1})", [](const ContentNode& v) { return v.Number(NumberRange::Fraction()) == 1; }}, true},
      {{R"({"v":1e30})", [](const ContentNode& v) { return v.Number() == 1e30; }}, true},
      {{R"({"v":1.0001e30})", [](const ContentNode& v) { return v.Number() > 0; }}, false},
      {{R"({"v":64})", [](const ContentNode& v) { return v.Int(1, 64) == 64; }}, true},
      {{R"({"v":65})", [](const ContentNode& v) { return v.Int(1, 64) > 0; }}, false},
      {{R"({"v":1})", [](const ContentNode& v) { return v.Int(1, 64) == 1; }}, true},
      {{R"({"v":-2147483648})", [](const ContentNode& v) { return v.Int() == INT_MIN; }}, true},
      {{R"({"v":2147483647})", [](const ContentNode& v) { return v.Int() == INT_MAX; }}, true},
      {{R"({"v":2147483648})", [](const ContentNode& v) { return v.Int() != 0; }}, false},
      {{R"({"v":[1,2,3]})", [](const ContentNode& v) { return v.Items(3, 3).size() == 3; }}, true},
      {{R"({"v":[1,2,3]})", [](const ContentNode& v) { return !v.Items(0, 2).empty(); }}, false},
      {{R"({"v":[1,2,3]})", [](const ContentNode& v) { return !v.Items(4).empty(); }}, false},
  };
  for (const auto& [c, inside] : cases) EXPECT_EQ(passes(c.text, c.inside), inside) << c.text;
}

// A loader asks for the members it knows; whatever else an object it read holds is a typo,
// refused where it stands with the member the writer most likely meant.
TEST(ContentReaderTest, AMemberNoRuleReadIsRefusedWithTheNearestKnownOne) {
  const auto read = [](const ContentNode& root) {
    const ContentNode leg = root.Member("leg");
    leg.Member("length").Float();
    // The result is dropped on purpose: asking is enough to make "width" a known name, and Find
    // lets it be absent where Member would fail.
    leg.Find("width");
    for (const ContentNode& row : root.Member("rows").Items()) row.Member("x").Float();
    root.Find("free");  // whatever it holds is taken whole
  };
  struct Case {
    const char* text;
    const char* message;
  };
  // A close name earns a suggestion, even when it differs only in case, as "Width" does. "arms" is
  // near none of them, so the message lists the known names instead, in the order they were asked
  // for. An empty message means the text must pass.
  const Case cases[] = {
      {R"({"leg":{"lenght":1,"length":1},"rows":[]})", "tuning.json, leg.lenght: is not a known setting here; did you mean \"length\"?"},
      {R"({"leg":{"length":1,"Width":2},"rows":[]})", "tuning.json, leg.Width: is not a known setting here; did you mean \"width\"?"},
      {R"({"leg":{"length":1},"rows":[{"x":1},{"x":2,"y":3}]})", "tuning.json, rows[1].y: is not a known setting here; did you mean \"x\"?"},
      {R"({"leg":{"length":1},"rows":[],"arms":{}})", "tuning.json, arms: is not a known setting here (known: leg, rows, free)"},
      {R"({"leg":{"length":1},"rows":[],"free":{"anything":[{"at":"all"}]}})", ""},
      {R"({"leg":{"length":1,"width":1},"rows":[{"x":1}]})", ""},
  };
  for (const Case& c : cases) {
    std::string message;
    try {
      ContentReader reader("tuning.json", c.text);
      read(reader.root());
      // This has to follow the reads, since they are what tells the reader which names are known.
      reader.RefuseUnknownMembers();
    } catch (const ContentError& e) {
      message = e.what();
    }
    // The whole message is compared here, not just its start, so the suggestion is pinned to the
    // last character.
    EXPECT_EQ(message, c.message) << c.text;
  }
}

TEST(ContentReaderTest, GoodValuesReadBack) {
  ContentReader reader("t.json", R"({"at":[1.5,-2],"c":"#ff000080","n":-3,"on":true,"kind":"Edge"})");
  const ContentNode root = reader.root();
  EXPECT_EQ(root.Member("at").Vector(), Vec2(1.5f, -2));
  const Color c = root.Member("c").Colour();
  EXPECT_FLOAT_EQ(c.r, 1);
  // Alpha is the last byte, 0x80, which is 128 / 255 or about 0.502, hence the tolerance around
  // 0.5.
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
  EXPECT_EQ(root.Member("n").Int(-5, 5), -3);
  EXPECT_TRUE(root.Member("on").Bool());
  EXPECT_EQ(root.Member("kind").Named<int>({{"Box", 0}, {"Edge", 1}}), 1);
  // A missing member gives a node that tests false instead of an error, which is how optional
  // settings are read.
  EXPECT_FALSE(root.Find("missing"));
}

TEST(ContentReaderTest, AFileThatCannotBeUsedIsAContentError) {
  testing_support::TemporaryDirectory dir;
  Files::WriteAtomic(dir / "list.json", "[1, 2]");
  // The brackets balance, so this is well-formed JSON, refused for being nested 200 arrays deep.
  // The list file is well formed too, but its root is not an object.
  Files::WriteAtomic(dir / "deep.json", "{\"a\":" + std::string(200, '[') + std::string(200, ']') + "}");
  for (const char* name : {"missing.json", "list.json", "deep.json"}) {
    try {
      ContentReader reader(dir / name);
      // ADD_FAILURE records the problem and lets the loop go on to the other names, where FAIL
      // would leave the test.
      ADD_FAILURE() << name << " was accepted";
    } catch (const ContentError& e) {
      // The error carries the bare file name, without the folder it was read from.
      EXPECT_EQ(e.file(), name);
    }
  }
}

}  // namespace
}  // namespace engine
