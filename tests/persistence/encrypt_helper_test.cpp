/*
 * Saves values through EncryptHelper, compares the raw file bytes with expected ones and loads the
 * values back. Integers, floats, texts and JSON lists all become text that is XORed byte by byte
 * with the repeating six-character key, so a test can plant a bad text with SaveString and watch a
 * typed load refuse it. The key and the data folder are global state, which the fixture sets
 * before a test and restores after it; the last test runs without the fixture and finds the
 * default key.
 */
#include "persistence/EncryptHelper.h"

#include <climits>

#include "persistence/PersistenceFixture.h"
#include "persistence/ValueFormatError.h"

namespace {

using EncryptHelperTest = PersistenceFixture;

// Key "abcdef": 'a' = 0x61 ... 'f' = 0x66. Expected bytes worked out by hand.
TEST_F(EncryptHelperTest, IntegerFilesMatchHandComputedBytes) {
  struct Case { int value; std::string bytes; };
  // For 250 the digits 0x32, 0x35, 0x30 meet 0x61, 0x62, 0x63 and give 0x53, 0x57, 0x53. The minus
  // sign is scrambled like a digit: 0x2D ^ 0x61 = 0x4C.
  const Case cases[] = {
      {250, "\x53\x57\x53"},
      {-7, "\x4C\x55"},
      {0, "\x51"},
      // seventh digit '3' (0x33) scrambled with 'a' again: 0x52
      {INT_MAX, "\x53\x53\x57\x53\x51\x5E\x52\x54\x57\x53"},
  };
  for (const Case& c : cases) {
    EncryptHelper::SaveInt("Coin Key", c.value);
    EXPECT_EQ(FileBytes("Coin Key"), c.bytes) << c.value;
    EXPECT_EQ(EncryptHelper::LoadInt("Coin Key"), c.value);
  }
}

TEST_F(EncryptHelperTest, TextFilesMatchHandComputedBytes) {
  struct Case { std::string text; std::string bytes; };
  // The zero results are built with a count because a literal would end at its first zero byte. In
  // "abcdefa" the seventh letter meets 'a' again as the key wraps round.
  const Case cases[] = {
      {"", ""},
      {"abc", std::string(3, '\0')},             // equal to the key bytes: zeros, all kept
      {"Zo\xC3\xAB", "\x3B\x0D\xA0\xCF"},         // "Zoë": the two UTF-8 bytes scrambled apart
      {"abcdefa", std::string(7, '\0')},
  };
  for (const Case& c : cases) {
    EncryptHelper::SaveString("Name Key", c.text);
    EXPECT_EQ(FileBytes("Name Key"), c.bytes) << c.text;
    EXPECT_EQ(EncryptHelper::LoadString("Name Key"), c.text);
  }
}

TEST_F(EncryptHelperTest, ZeroByteInTheMiddleDoesNotEndTheValue) {
  EncryptHelper::SaveString("Name Key", "xxcyy");  // 'c' meets 'c'
  std::string bytes = FileBytes("Name Key");
  ASSERT_EQ(bytes.size(), 5u);
  EXPECT_EQ(bytes[2], '\0');
  EXPECT_EQ(EncryptHelper::LoadString("Name Key"), "xxcyy");
}

TEST_F(EncryptHelperTest, ShorterValueLeavesNoTraceOfTheLongerOne) {
  EncryptHelper::SaveInt("Coin Key", 123456789);
  EncryptHelper::SaveInt("Coin Key", 5);
  // One byte, 0x35 ^ 0x61 = 0x54: the nine digits saved before must not leave a tail.
  EXPECT_EQ(FileBytes("Coin Key"), "\x54");
  EXPECT_EQ(EncryptHelper::LoadInt("Coin Key"), 5);
}

TEST_F(EncryptHelperTest, IntegersAndTextsShareOneForm) {
  EncryptHelper::SaveInt("Coin Key", -42);
  EXPECT_EQ(EncryptHelper::LoadString("Coin Key"), "-42");
  // Loading an integer tolerates surrounding white space and one leading plus sign.
  EncryptHelper::SaveString("Coin Key", " +17\n");
  EXPECT_EQ(EncryptHelper::LoadInt("Coin Key"), 17);
}

TEST_F(EncryptHelperTest, ContentThatIsNotAnIntegerFails) {
  // 2147483648 is INT_MAX + 1, so overflow is an error and not a wrapped or clamped number;
  // trailing characters and double signs fail too.
  for (const char* text : {"", "  ", "12a", "1.5", "--3", "+-3", "2147483648", "NoName"}) {
    EncryptHelper::SaveString("Coin Key", text);
    EXPECT_THROW(EncryptHelper::LoadInt("Coin Key"), ValueFormatError) << '"' << text << '"';
  }
}

TEST_F(EncryptHelperTest, ParseErrorShowsDamagedBytesEscaped) {
  WriteFileBytes("Coin Key", "\x61\x62\x63");  // unscrambles to three zero bytes
  try {
    EncryptHelper::LoadInt("Coin Key");
    FAIL() << "zero bytes are not an integer";
  } catch (const ValueFormatError& e) {
    // The doubled backslashes search for the visible text \x00. Raw zero bytes would cut what()
    // short at the first one.
    EXPECT_NE(std::string(e.what()).find("\\x00\\x00\\x00"), std::string::npos) << e.what();
  }
}

TEST_F(EncryptHelperTest, MissingFileIsNotFound) {
  try {
    EncryptHelper::LoadInt("Coin Key");
    FAIL() << "a missing value must throw";
  } catch (const engine::FileError& e) {
    // A missing file is told apart from damaged content, which throws ValueFormatError instead.
    EXPECT_EQ(e.kind(), engine::FileError::Kind::NotFound);
  }
}

TEST_F(EncryptHelperTest, FloatsRoundTrip) {
  // Compared exactly, so the saved text must carry enough digits to give back the same float, even
  // for 0.1 and near the top of the range.
  for (float value : {0.0f, -2.5f, 0.1f, 3.4e38f}) {
    EncryptHelper::SaveFloat("Volume", value);
    EXPECT_EQ(EncryptHelper::LoadFloat("Volume"), value);
  }
  EXPECT_EQ(EncryptHelper::DecryptString(EncryptHelper::EncryptFloat(0.5f)), "0.5");
}

TEST_F(EncryptHelperTest, IntegerListsUseTheItemsForm) {
  EncryptHelper::SaveList<int>("Last Time Mission Key", {23, 12, 2026});
  EXPECT_EQ(FileBytes("Last Time Mission Key"), Scrambled(R"({"Items":[23,12,2026]})"));
  EXPECT_EQ(EncryptHelper::LoadList<int>("Last Time Mission Key"), (std::vector<int>{23, 12, 2026}));

  // An empty list still writes the Items wrapper, not an empty file, which would fail to load.
  EncryptHelper::SaveList<int>("Empty", {});
  EXPECT_EQ(FileBytes("Empty"), Scrambled(R"({"Items":[]})"));
  EXPECT_TRUE(EncryptHelper::LoadList<int>("Empty").empty());
}

TEST_F(EncryptHelperTest, ListThatDoesNotParseFails) {
  // In turn: cut-off JSON, no Items, an item of the wrong type, and valid JSON that is not an
  // object.
  for (const char* text : {"{\"Items\":[1,", "{\"Things\":[]}", "{\"Items\":[\"a\"]}", "7"}) {
    EncryptHelper::SaveString("Last Time Mission Key", text);
    EXPECT_THROW(EncryptHelper::LoadList<int>("Last Time Mission Key"), ValueFormatError) << text;
  }
}

TEST(EncryptHelperKey, OnlySixAsciiCharactersAreAccepted) {
  EXPECT_THROW(EncryptHelper::SetKey("short"), std::invalid_argument);
  EXPECT_THROW(EncryptHelper::SetKey("sevenCh"), std::invalid_argument);
  // Two UTF-8 bytes plus four letters make six bytes, so the length is right and the refusal comes
  // from the non-ASCII bytes. The literal is split because "abcd" would otherwise be read as more
  // hex digits of the escape.
  EXPECT_THROW(EncryptHelper::SetKey("\xC3\xAB" "abcd"), std::invalid_argument);
  // Refused keys leave the current key as it was.
  EXPECT_EQ(EncryptHelper::key(), EncryptHelper::defaultKey);
}

}  // namespace
