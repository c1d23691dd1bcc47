#pragma once
// Walking the menus the way a player does, on the real game booted headless.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyNames.h"
#include "support/GameHarness.h"

namespace menus {

using testing_support::GameHarness;

// A key by the name scripts use: "return", "down", "escape", "tab", a letter.
inline void PressKey(GameHarness& game, std::string_view name) {
  const auto key = engine::KeyFromName(name);
  ASSERT_TRUE(key) << name;
  game.Key(*key);
}

// Return on the focused text field, the text as the keyboard sends it, Return again.
inline void TypeWithKeys(GameHarness& game, const std::string& text) {
  PressKey(game, "return");
  game.app().input().PushText(text);
  game.Frames(1);
  PressKey(game, "return");
}

// Whether the widget at the path has the keys' and pads' focus, and if not, what has.
inline ::testing::AssertionResult HasFocus(GameHarness& game, const std::string& path) {
  const auto result = game.player().ExpectFocus(path);
  if (result) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.message;
}

// The first start's way home by finger: name, age, confirm.
inline void ConfirmName(GameHarness& game, const std::string& name, const std::string& age) {
  ASSERT_TRUE(game.Type("UI/name/nameField", name));
  ASSERT_TRUE(game.Type("UI/name/ageField", age));
  ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
}

// What the recording sound backend of the headless game has heard so far.
inline const std::vector<engine::AudioEvent>& SoundEvents(GameHarness& game) {
  return game.app().scene().RequireService<engine::AudioSystem>().recorder()->events();
}

// A game past its first start, at home.
class AtHome : public ::testing::Test {
 protected:
  AtHome() {
    ConfirmName(game, "Ana", "12");
    game.Frames(2);
  }

  GameHarness game;
};

}  // namespace menus
