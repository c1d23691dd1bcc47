#pragma once
// Walking the menus the way a player does, on the real game booted headless.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/Application.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/WidgetFrame.h"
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

// Walks the focus to the widget at the path with the d-pad, as a player does: each press
// toward it, along the axis it lies further off on. Fails after 30 presses.
inline ::testing::AssertionResult PadTo(GameHarness& game, const std::string& path) {
  const engine::Object* target = game.Find(path);
  if (!target) return ::testing::AssertionFailure() << "no " << path;
  const auto centre = [](const engine::Object& o) { return engine::ui::WidgetFrame::Of(o)->CanvasCenter(); };
  for (int press = 0; press < 30; ++press) {
    const engine::ui::Selectable* focused = engine::ui::UiInput::Of(game.app().scene()).focused();
    if (focused && &focused->object() == target) return ::testing::AssertionSuccess();
    if (!focused) {
      game.Pad(engine::PadButton::Down);  // the first press shows the focus
      continue;
    }
    const engine::Vec2 d = centre(*target) - centre(focused->object());
    const bool across = std::abs(d.x) > std::abs(d.y);
    game.Pad(across ? (d.x > 0 ? engine::PadButton::Right : engine::PadButton::Left)
                    : (d.y > 0 ? engine::PadButton::Up : engine::PadButton::Down));
  }
  return ::testing::AssertionFailure() << "the d-pad does not lead to " << path;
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
