#pragma once
#include <string>
#include <vector>

#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "ui/TwoPlayerWalk.h"

// The real game walked, as a player does, from home through the two-player map screen and the
// face-off to the ready prompt of the first rally; with what the floor would report.
class TwoPlayerMatchFixture : public two_player::TwoPlayerWalk {
 protected:
  void SetUp() override {
    OpenMapScreen();
    StartMatch();
  }

  engine::Scene& scene() { return game.app().scene(); }

  // The pair of the current rally.
  PlayObject& pair() const {
    EXPECT_EQ(match().p.size(), 1u);
    return *match().p.back()->GetComponent<PlayObject>();
  }
  Player& fighter(bool left) const { return left ? *pair().left : *pair().right; }

  // The shown variant's pieces that carry the floor logic (the floor, its bumps and ledges).
  std::vector<engine::Object*> FloorPieces() const {
    std::vector<engine::Object*> pieces;
    for (const Map& map : match().maps)
      for (const auto& variant : map.maps)
        if (variant->activeSelf())
          for (engine::Object* child : variant->children())
            if (child->tag() == "Ground") pieces.push_back(child);
    return pieces;
  }
  engine::Object& Floor() const {
    const std::vector<engine::Object*> pieces = FloorPieces();
    EXPECT_FALSE(pieces.empty()) << "no arena is shown";
    return *pieces.front();
  }

  // What the physics step reports when a body starts touching a floor piece.
  void Touch(engine::Object& body, engine::Object& piece) {
    scene().SendCollisionEnter(piece, engine::Collision2D{&body, body.tag(), body.transform().position().xy()});
  }
  void Land(bool leftHead) { Touch(fighter(leftHead).object(), Floor()); }

  void TapReady() { ASSERT_TRUE(game.Tap(two_player::kReady + "/rightBtn")); }

  // The sound effects started since the last call, by clip name.
  std::vector<std::string> NewSounds() {
    const std::vector<std::string> all = Effects();
    std::vector<std::string> fresh(all.begin() + static_cast<long>(std::min(heard_, all.size())), all.end());
    heard_ = all.size();
    return fresh;
  }
  int Vibrations() { return game.app().device().vibrationRequests(); }

 private:
  size_t heard_ = 0;
};
