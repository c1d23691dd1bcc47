#pragma once
// The reward pieces of rewards.json (the chest with its aura and reward pictures, the pop-in
// star) built into the real game booted headless, as a claim screen would hold them.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/ScreenLibrary.h"
#include "support/GameHarness.h"

namespace rewards {

// A copy of the template `name` of rewards.json (or common.json) under the screen root, active
// and awake.
inline engine::Object& BuildPiece(testing_support::GameHarness& game, const std::string& name, engine::Object* parent = nullptr) {
  engine::ui::ScreenLibrary& screens = game.app().screens();
  screens.CheckFile("rewards.json");
  const engine::Template* piece = screens.FindTemplate("rewards.json", name);
  EXPECT_TRUE(piece) << "no template " << name;
  return game.app().scene().Instantiate(*piece, parent ? parent : game.Find("UI"));
}

}  // namespace rewards
