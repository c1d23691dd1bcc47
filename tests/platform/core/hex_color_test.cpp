/*
 * Runs ParseHexColor over a table of texts: "#" with six or eight digits, in either case, gives
 * each channel as its byte over 255, and anything else gives no value. Without the last two digits
 * alpha is 1.
 */
#include <gtest/gtest.h>

#include "platform/core/HexColor.h"

namespace engine {
namespace {

TEST(HexColor, ReadsSixOrEightDigitsAndRefusesTheRest) {
  const struct {
    const char* text;
    std::optional<Color> color;
  } cases[] = {
      {"#ff8000", Color{1, 128 / 255.0f, 0, 1}},
      {"#FF800040", Color{1, 128 / 255.0f, 0, 64 / 255.0f}},
      {"#0a0B0c", Color{10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1}},
      {"ff8000", std::nullopt},
      {"#ff80", std::nullopt},
      {"#ff80001", std::nullopt},
      {"#ff8g00", std::nullopt},
      {"#ff8000 ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseHexColor(c.text), c.color) << '"' << c.text << '"';
}

}  // namespace
}  // namespace engine
