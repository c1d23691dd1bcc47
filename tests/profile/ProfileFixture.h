#pragma once
#include <memory>

#include "persistence/PersistenceFixture.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/ProfileRandom.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "profile/GameManager.h"

// One run of the game: a scene with the services the profile needs and a started GameManager.
struct ProfileRun {
  ProfileRun(const std::filesystem::path& preferences, engine::Date today, uint64_t seed)
      : preferenceStore(preferences, saves), random(seed) {
    device.SetTodayOverride([this] { return this->today; });
    this->today = today;
    scene.SetService(&preferenceStore);
    scene.SetService(&saves);
    scene.SetService(&device);
    scene.SetService(&random);
  }

  template <class Catalogs>
  GameManager& AddProfile(const Catalogs& catalogs) {
    GameManager& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    gm.characterData = catalogs.characters;
    gm.missionData = catalogs.missions;
    gm.mapData = catalogs.maps;
    gm.rumbleData = catalogs.rumble;
    gm.oneForAllRewardData = catalogs.floors;
    return gm;
  }

  engine::SaveBatch saves;  // outlives the scene: ending the run writes what it left, as a quit does
  engine::PreferenceStore preferenceStore;
  engine::Device device;
  engine::ProfileRandom random;
  engine::Date today;
  engine::Scene scene;
};

// Small catalogs of its own: five characters, four missions, three map rows, seven ladder
// steps and four one-for-all floors.
class ProfileFixture : public PersistenceFixture {
 protected:
  ProfileFixture() {
    for (int i = 0; i < 5; ++i)
      characters.characterData.push_back({i, "C" + std::to_string(i), Cost::Coin, i * 100, "", {}});
    const int targets[] = {1, 2, 5, 3};
    for (int i = 0; i < 4; ++i)
      missions.missionData.push_back({i, "M", "", targets[i], 10 * (i + 1), i + 1});
    maps.mapData.resize(3);
    rumble.rumbleData.resize(7);
    floors.oneForAllRewardData.resize(4);
  }

  // Starts a run as the game does, up to the end of its first frame; the previous run ends
  // first, like a quit.
  GameManager& Start(engine::Date today = {2026, 3, 14}, uint64_t seed = 11) {
    GameManager& gm = StartUp(today, seed);
    EndFrame();
    return gm;
  }
  // Only the start-up, before any frame has ended.
  GameManager& StartUp(engine::Date today = {2026, 3, 14}, uint64_t seed = 11) {
    run.reset();
    run = std::make_unique<ProfileRun>(dir / "preferences.json", today, seed);
    GameManager& gm = run->AddProfile(*this);
    gm.OnStart();
    return gm;
  }
  // Where the game's frame ends: what it saved goes to disk.
  void EndFrame() { run->saves.Flush(); }

  friend struct ProfileRun;
  CharacterData characters;
  MissionData missions;
  MapData maps;
  RumbleData rumble;
  OneForAllRewardData floors;
  std::unique_ptr<ProfileRun> run;
};
