/*
 * Compares escaped text byte by byte with its expected form, then checks where long values are
 * cut.
 */
#include "platform/io/PrintableText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(PrintableTextTest, ShowsPrintableAsciiAndEscapesEveryOtherByte) {
  struct Case {
    // Not a const char*, which would end at the zero byte one case contains.
    std::string text;
    const char* shown;
  };
  const Case cases[] = {
      {"Coin Key", "Coin Key"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"tab\there\nand\r", "tab\\x09here\\x0Aand\\x0D"},
      {"\x7F\x80\xFF", "\\x7F\\x80\\xFF"},
      {"Zo\xC3\xAB", "Zo\\xC3\\xAB"},
      {"C:\\saves", "C:\\x5Csaves"},  // an escape is never ambiguous
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.text;
}

TEST(PrintableTextTest, CutsAValuePastItsLengthWithAnEllipsis) {
  EXPECT_EQ(Printable("abcdef", 6), "abcdef");
  EXPECT_EQ(Printable("abcdefg", 6), "abcdef...");
  // 200 characters kept by default, plus three dots.
  EXPECT_EQ(Printable(std::string(100000, 'x')).size(), 203u);
  // The limit counts input bytes, not output: two bytes already show as eight characters.
  EXPECT_EQ(Printable("\x01\x02\x03", 2), "\\x01\\x02...");
}

}  // namespace
}  // namespace engine
