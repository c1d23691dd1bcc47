/*
 * Runs script text through ParseScript and checks the resulting actions or the error. Valid
 * scripts are compared field by field, including the source line each action remembers. Invalid
 * ones must give a message that starts with the line number and states the rule, also for extreme
 * numbers, raw bytes and very long words.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Script.h"
#include "platform/input/KeyNames.h"

namespace engine {
namespace {

using K = ScriptAction::Kind;

TEST(ScriptTest, ParsesEveryActionWithItsLine) {
  const ParsedScript s = ParseScript(
      "# a walk\n"
      "tap UI/Home/PlayBtn\n"
      "\n"
      "key a\n"
      "key f11\n"
      "type UI/Name/NameField  Anna Maria \n"
      "wait 1.5\n"
      "wait-real 0.25\n"
      "frames 3\n"
      "screenshot out/home.png\n"
      "expect-active UI/Home\n"
      "expect-text UI/Bar/CoinTxt 250\n");
  ASSERT_EQ(s.error, "");
  // Asserted before the entries are indexed, because a shorter list would be read past its end.
  ASSERT_EQ(s.actions.size(), 10u);
  EXPECT_EQ(s.actions[0].kind, K::Tap);
  EXPECT_EQ(s.actions[0].path, "UI/Home/PlayBtn");
  EXPECT_EQ(s.actions[0].line, 2);
  // A single letter is stored as its character, a named key as the code KeyFromName returns.
  EXPECT_EQ(s.actions[1].key, 'a');
  EXPECT_EQ(s.actions[2].key, *KeyFromName("f11"));
  EXPECT_EQ(s.actions[3].path, "UI/Name/NameField");
  EXPECT_EQ(s.actions[3].text, "Anna Maria");  // inner spaces kept, ends trimmed
  EXPECT_DOUBLE_EQ(s.actions[4].seconds, 1.5);
  EXPECT_EQ(s.actions[5].kind, K::WaitReal);
  EXPECT_EQ(s.actions[6].count, 3);
  EXPECT_EQ(s.actions[7].kind, K::Screenshot);
  EXPECT_EQ(s.actions[8].kind, K::ExpectActive);
  EXPECT_EQ(s.actions[9].text, "250");
  EXPECT_EQ(s.actions[9].line, 12);
}

// The pad number is written from 1 but kept from 0 in count: "pad 2 x" gives 1, "pad 4 start"
// gives 3, and a line without a number gives 0, the first pad.
TEST(ScriptTest, PadNamesAButtonOfTheFirstPadOrOfThePadNumberedBeforeIt) {
  const ParsedScript s = ParseScript("pad a\npad 2 x\npad 4 start\npad y\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.actions.size(), 4u);
  EXPECT_EQ(s.actions[0].pad, PadButton::A);
  EXPECT_EQ(s.actions[0].count, 0);
  EXPECT_EQ(s.actions[1].pad, PadButton::X);
  EXPECT_EQ(s.actions[1].count, 1);
  EXPECT_EQ(s.actions[2].pad, PadButton::Start);
  EXPECT_EQ(s.actions[2].count, 3);
  EXPECT_EQ(s.actions[3].pad, PadButton::Y);
}

// Leaving the text out is not an error here: it is how a script says that a label should be empty.
TEST(ScriptTest, ExpectTextMayExpectAnEmptyText) {
  const ParsedScript s = ParseScript("expect-text UI/Name/Label\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.actions.size(), 1u);
  EXPECT_EQ(s.actions[0].text, "");
}

TEST(ScriptTest, ExpectSizeTakesWhatResizeTakes) {
  const ParsedScript s = ParseScript("resize 900 500\nexpect-size 900 500\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.actions.size(), 2u);
  EXPECT_EQ(s.actions[1].kind, K::ExpectSize);
  // Both actions keep width and height in offset, so equal arguments must give equal values.
  EXPECT_EQ(s.actions[1].offset, s.actions[0].offset);
}

TEST(ScriptTest, ReportsTheFirstBadLine) {
  struct Case { const char* text; const char* error; };
  // Errors are compared whole. Infinity, NaN and the overflowing 1e999 get the same range message
  // as -1. For pad, a lone "2" is answered with the list of buttons, while "0 a" and "5 a" have a
  // button and fail on the pad number.
  const Case cases[] = {
      {"frames 2\njump now\n", "line 2: unknown action \"jump\""},
      {"wait soon", "line 1: wait takes a number of seconds from 0 to 3600"},
      {"wait -1", "line 1: wait takes a number of seconds from 0 to 3600"},
      {"wait inf", "line 1: wait takes a number of seconds from 0 to 3600"},
      {"wait 1e999", "line 1: wait takes a number of seconds from 0 to 3600"},
      {"wait-real nan", "line 1: wait-real takes a number of seconds from 0 to 3600"},
      {"frames 1.5", "line 1: frames takes a count from 0 to 216000"},
      {"key shift", "line 1: key takes one key name"},
      {"pad z", "line 1: pad takes one of a, b, x, y, start, up, down, left, right"},
      {"pad 2", "line 1: pad takes one of a, b, x, y, start, up, down, left, right"},
      {"pad a b", "line 1: pad takes one of a, b, x, y, start, up, down, left, right"},
      {"pad 0 a", "line 1: pad takes a pad number from 1 to 4 before its button"},
      {"pad 5 a", "line 1: pad takes a pad number from 1 to 4 before its button"},
      {"tap", "line 1: tap takes one path"},
      {"tap A B", "line 1: tap takes one path"},
      {"expect-size 900", "line 1: expect-size takes a width and a height from 16 to 8192 pixels"},
      {"expect-size 900 9000", "line 1: expect-size takes a width and a height from 16 to 8192 pixels"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseScript(c.text).error, c.error) << c.text;
}

// Every walk ends: a length of time or a count of frames past an hour of game time is refused
// with its line, instead of running for ever or overflowing a count.
TEST(ScriptTest, EveryLengthOfTimeAndCountOfFramesEndsWithinAnHour) {
  struct Case { const char* text; bool parses; };
  // The frame limit is the same hour at 60 frames a second: 3600 * 60 = 216000. The count
  // 2147483647 still fits a 32-bit int and is refused by the range, while 99999999999 does not
  // even fit.
  const Case cases[] = {
      {"wait 3600", true},          {"wait 3600.001", false},    {"wait 1e300", false},
      {"wait-real 3600", true},     {"wait-real 3601", false},
      {"wait-for A 3600", true},    {"wait-for A 3600.5", false}, {"wait-for A 1e300", false},
      {"drag A 1 1 3600", true},    {"drag A 1 1 1e300", false},
      {"frames 216000", true},      {"frames 216001", false},    {"frames 2147483647", false},
      {"frames 99999999999", false},
  };
  for (const Case& c : cases) {
    const ParsedScript s = ParseScript(std::string("frames 1\n") + c.text);
    if (c.parses) {
      EXPECT_EQ(s.error, "") << c.text;
    } else {
      // rfind with position 0 can only match at the start, which makes this a prefix check.
      EXPECT_EQ(s.error.rfind("line 2: ", 0), 0u) << c.text << " gave \"" << s.error << "\"";
      EXPECT_NE(s.error.find("from 0 to "), std::string::npos) << "the message names the range: " << s.error;
    }
  }
}

// Whatever bytes a script holds, the message shows printable text of a sane length.
TEST(ScriptTest, AnUnknownActionIsShownAsPrintableTextCutShort) {
  // The length is passed explicitly because the text holds a zero byte that would end a plain C
  // string: 9 bytes for the first line and 6 for the second make 15.
  EXPECT_EQ(ParseScript(std::string("frames 1\n\x01\x7F\0\xFFgo", 15)).error, "line 2: unknown action \"\\x01\\x7F\\x00\\xFFgo\"");
  const std::string error = ParseScript(std::string(100000, 'x')).error;
  EXPECT_LT(error.size(), 100u) << error;
  EXPECT_NE(error.find("xxx..."), std::string::npos) << error;
}

// Editors that mark a file as UTF-8 put the mark first; content files take it too.
TEST(ScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
  // The literal is split after the mark because "f" is a hex digit and would otherwise be taken
  // into the \xBF escape.
  const ParsedScript s = ParseScript("\xEF\xBB\xBF" "frames 3\n");
  ASSERT_EQ(s.error, "");
  ASSERT_EQ(s.actions.size(), 1u);
  EXPECT_EQ(s.actions[0].count, 3);
  EXPECT_NE(ParseScript("frames 1\n\xEF\xBB\xBF" "frames 3\n").error, "") << "only at the very start";
}

}  // namespace
}  // namespace engine
