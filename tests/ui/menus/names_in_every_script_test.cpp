// A name typed in any script shows on the name field: every character is drawn by a font that
// has it, and the name is kept as typed.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Object.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"
#include "support/GameHarness.h"

namespace {

TEST(NamesInEveryScriptTest, TheNameFieldDrawsEveryCharacterOfANameThatMixesScripts) {
  testing_support::GameHarness game;
  const std::string name = "小明 Иван 민준";
  ASSERT_TRUE(game.Type("UI/name/nameField", name));
  EXPECT_EQ(game.Text("UI/name/nameField/text"), name);
  const engine::Object& shown = *game.Find("UI/name/nameField/text");
  engine::ui::FontLibrary& fonts = engine::ui::FontLibrary::Of(shown.scene());
  for (const std::string& character : engine::ui::utf8::Split(name)) {
    if (character == " ") continue;
    EXPECT_GE(fonts.FontIndexFor(engine::ui::utf8::Decode(character), 36), 0) << character;
  }
  const auto path = game.Screenshot("name_in_every_script");
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
