/*
 * Runs typed words against one list of known names, expecting either the closest name or nothing
 * when none is near enough.
 */
#include "platform/io/NearestName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(NearestNameTest, FindsTheNameATypoMeantAndNothingForAnotherWord) {
  const std::vector<std::string> known = {"length", "width", "density", "friction", "x", "y"};
  struct Case {
    const char* typed;
    std::optional<std::string> meant;
  };
  // "z" is one edit from both "x" and "y", and the earlier name wins. "height" is three edits from
  // "length" (h to l, i to n, "ht" swapped), too many for six letters.
  const Case cases[] = {
      {"lenght", "length"},    // two letters swapped
      {"lengthh", "length"},   // one added
      {"widh", "width"},       // one dropped
      {"densiti", "density"},  // one changed
      {"Friction", "friction"},
      {"frixtoin", "friction"},  // two edits in eight letters
      {"z", "x"},
      {"height", std::nullopt},
      {"colour", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestName(c.typed, known), c.meant) << c.typed;
  EXPECT_EQ(NearestName("size", {}), std::nullopt);
  EXPECT_EQ(NearestName(std::string(10000, 'l'), known), std::nullopt);
}

}  // namespace
}  // namespace engine
