#pragma once
// The real game booted headless, its match controller driven directly for a mode whose screens
// are stand-ins (FakeMatchScreens): what the floor reports, the sounds, the missions, the clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioManager.h"
#include "fighters/AI.h"
#include "fighters/GetInput.h"
#include "fighters/PlayObject.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "support/FakeMatchScreens.h"
#include "support/GameHarness.h"

class ModeMatchFixture : public ::testing::Test {
 protected:
  explicit ModeMatchFixture(testing_support::HarnessOptions options = {}) : game(std::move(options)) {}

  static constexpr int kFramesPerSecond = 60;

  GameController& match() const { return *GameController::ins; }
  engine::Scene& scene() { return game.app().scene(); }
  PlayObject& pair(size_t i) const { return *match().p.at(i)->GetComponent<PlayObject>(); }

  // Every fighter of the match stands still until a test moves it: no computer kicks, also
  // from a driver whose kick timer has started already.
  void StopTheComputers() {
    for (const auto& live : match().p)
      if (live)
        for (Player* fighter : {live->GetComponent<PlayObject>()->left.get(), live->GetComponent<PlayObject>()->right.get()})
          if (fighter) {
            fighter->ai->SetEnabled(false);
            fighter->ai->StopAllRoutines();
          }
  }

  // The fighter wears character `id` (a catalog id) on every part.
  static bool Wears(const Player& fighter, int id) {
    const auto& sprites = GameManager::ins->characterData.characterData.at(id).sprites;
    for (size_t i = 0; i < fighter.sprites.size(); ++i)
      if (fighter.sprites[i]->sprite->name != sprites.at(i)) return false;
    return !fighter.sprites.empty();
  }
  static bool Human(const Player& fighter) { return !fighter.ai->enabled() && fighter.getInput->enabled(); }
  static bool Computer(const Player& fighter) { return fighter.ai->enabled() && !fighter.getInput->enabled(); }

  // The shown arena's pieces that carry the floor logic (the floor, its bumps and ledges).
  std::vector<engine::Object*> FloorPieces() const {
    std::vector<engine::Object*> pieces;
    for (const auto* layout : {&match().maps, &match().oneForAllMaps})
      for (const Map& map : *layout)
        for (const auto& variant : map.maps)
          if (variant->activeSelf())
            for (engine::Object* child : variant->children())
              if (child->tag() == "Ground") pieces.push_back(child);
    return pieces;
  }
  // What the physics step reports when a fighter's head starts touching the floor.
  void Land(Player& fighter) {
    const std::vector<engine::Object*> pieces = FloorPieces();
    ASSERT_FALSE(pieces.empty()) << "no arena is shown";
    engine::Object& head = fighter.object();
    scene().SendCollisionEnter(*pieces.front(), engine::Collision2D{&head, head.tag(), head.transform().position().xy()});
  }

  // The sound effects started since the last call, by clip name.
  std::vector<std::string> NewSounds() {
    std::vector<std::string> fresh;
    const auto& events = scene().RequireService<engine::AudioSystem>().recorder()->events();
    for (size_t i = heard_; i < events.size(); ++i)
      if (events[i].kind == engine::AudioEvent::Kind::Play) fresh.push_back(events[i].clip);
    heard_ = events.size();
    return fresh;
  }
  // The match music, as the in-match frame plays it; the end of a match stops it.
  static void PlayMatchMusic() { AudioManager::ins->PlayMusic(BgMusicType::Ingame, true); }
  bool MusicStoppedLast() {
    const auto& events = scene().RequireService<engine::AudioSystem>().recorder()->events();
    return !events.empty() && events.back().kind == engine::AudioEvent::Kind::MusicPause;
  }

  // The current missions are exactly these ids, at these progresses.
  static void DrawMissions(const std::map<int, int>& progress) {
    std::vector<Mission> missions;
    for (const auto& [id, value] : progress) missions.push_back({id, value, false, false});
    GameManager::ins->SetMissions(missions);
  }
  static std::map<int, int> MissionProgress() {
    std::map<int, int> progress;
    for (const Mission& m : GameManager::ins->Missions()) progress[m.id] = m.curValue;
    return progress;
  }

  testing_support::GameHarness game;

 private:
  size_t heard_ = 0;
};
