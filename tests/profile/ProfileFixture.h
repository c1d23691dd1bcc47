#pragma once
#include <memory>

#include "persistence/PersistenceFixture.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/io/PreferenceStore.h"
#include "profile/GameManager.h"

// One run of the game: a scene with the services the profile needs and a started GameManager.
struct ProfileRun {
  ProfileRun(const std::filesystem::path& preferences, engine::Date today, uint64_t seed)
      : preferenceStore(preferences), random(seed) {
    device.SetTodayOverride([this] { return this->today; });
    this->today = today;
    scene.SetService(&preferenceStore);
    scene.SetService(&device);
    scene.SetService(&random);
  }

  GameManager& AddProfile(const CharacterData& characters, const MissionData& missions,
                          const MapData& maps) {
    GameManager& gm = scene.CreateObject("GameManager").AddComponent<GameManager>();
    gm.characterData = characters;
    gm.missionData = missions;
    gm.mapData = maps;
    return gm;
  }

  engine::PreferenceStore preferenceStore;
  engine::Device device;
  engine::Random random;
  engine::Date today;
  engine::Scene scene;
};

// Small catalogs of its own: five characters, four missions, three map rows.
class ProfileFixture : public PersistenceFixture {
 protected:
  ProfileFixture() {
    for (int i = 0; i < 5; ++i)
      characters.characterData.push_back({i, "C" + std::to_string(i), Cost::Coin, i * 100, "", {}});
    const int targets[] = {1, 2, 5, 3};
    for (int i = 0; i < 4; ++i)
      missions.missionData.push_back({i, "M", "", targets[i], 10 * (i + 1), i + 1});
    maps.mapData.resize(3);
  }

  // Starts a run as the game does; the previous run ends first, like a quit.
  GameManager& Start(engine::Date today = {2026, 3, 14}, uint64_t seed = 11) {
    run.reset();
    run = std::make_unique<ProfileRun>(dir / "preferences.json", today, seed);
    GameManager& gm = run->AddProfile(characters, missions, maps);
    gm.OnStart();
    return gm;
  }

  CharacterData characters;
  MissionData missions;
  MapData maps;
  std::unique_ptr<ProfileRun> run;
};
