#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "support/GameHarness.h"

// The real game walked, as a player does, from the name screen through home and the two-player
// map screen and face-off to the ready prompt of the first rally.
class TwoPlayerMatch : public ::testing::Test {
 protected:
  explicit TwoPlayerMatch(testing_support::HarnessOptions options = {}) : game(options) {}

  void SetUp() override { WalkToTheMatch(); }

  void WalkToTheMatch() {
    ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
    ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
    ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
    ASSERT_TRUE(game.Tap("UI/mainMenu/home/twoPlayerBtn"));
    ASSERT_TRUE(game.Tap("UI/mainMenu/twoPlayer/changeMap/playBtn"));
    ASSERT_TRUE(game.WaitFor("UI/ingame/ready"));
  }

  static GameController& match() { return *GameController::ins; }
  engine::Scene& scene() { return game.app().scene(); }

  // The pair of the current rally.
  static PlayObject& pair() {
    EXPECT_EQ(match().p.size(), 1u);
    return *match().p.back()->GetComponent<PlayObject>();
  }
  static Player& fighter(bool left) { return left ? *pair().left : *pair().right; }

  // The active variant's pieces that carry the floor logic (the floor, its bumps and ledges).
  static std::vector<engine::Object*> FloorPieces() {
    std::vector<engine::Object*> pieces;
    for (const Map& map : match().maps)
      for (const auto& variant : map.maps)
        if (variant->activeSelf())
          for (engine::Object* child : variant->children())
            if (child->tag() == "Ground") pieces.push_back(child);
    return pieces;
  }
  static engine::Object& Floor() {
    const std::vector<engine::Object*> pieces = FloorPieces();
    EXPECT_FALSE(pieces.empty()) << "no arena is shown";
    return *pieces.front();
  }

  // What the physics step reports when a body starts touching a floor piece.
  void Touch(engine::Object& body, engine::Object& piece) {
    scene().SendCollisionEnter(piece, engine::Collision2D{&body, body.tag(), body.transform().position().xy()});
  }
  void Land(bool leftHead) { Touch(fighter(leftHead).object(), Floor()); }

  void TapReady() { ASSERT_TRUE(game.Tap("UI/ingame/ready/rightBtn")); }

  // The sounds started since the last call, by clip name.
  std::vector<std::string> NewSounds() {
    const auto& events = scene().GetService<engine::AudioSystem>()->recorder()->events();
    std::vector<std::string> played;
    for (size_t i = heard_; i < events.size(); ++i)
      if (events[i].kind == engine::AudioEvent::Kind::Play) played.push_back(events[i].clip);
    heard_ = events.size();
    return played;
  }
  int Vibrations() { return game.app().device().vibrationRequests(); }

  testing_support::GameHarness game;

 private:
  size_t heard_ = 0;
};
