#include <gtest/gtest.h>

#include "ContentPaths.h"
#include "audio/AudioManager.h"
#include "persistence/EncryptHelper.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/io/Files.h"
#include "profile/GameManager.h"
#include "scene/GameScene.h"
#include "scene/Poolers.h"
#include "support/TemporaryDirectory.h"

namespace {

// Boots the game scene headless on a data folder, as ./play --headless --data-dir does.
class GameBoot {
 public:
  explicit GameBoot(const std::filesystem::path& dataDirectory) {
    engine::AppSettings settings;
    settings.headless = true;
    settings.dataDirectory = dataDirectory;
    settings.seed = 11;
    ApplyContentPaths(settings);
    app = std::make_unique<engine::Application>(settings);
    auto onRally = [this](bool leftFell, double seconds) { rallies.push_back({leftFell, seconds}); };
    app->scene().SetSceneList(GameSceneList({ContentDataDirectory(), false, onRally}));
    app->scene().LoadSceneNow(1);
  }
  ~GameBoot() { engine::Files::SetDataDirectory({}); }
  // Plays until the first rally is decided.
  std::pair<bool, double> FirstRally() {
    while (rallies.empty() && app->framesRun() < 60 * 120) app->RunFrame();
    return rallies.empty() ? std::pair{false, -1.0} : rallies.front();
  }

  std::vector<std::pair<bool, double>> rallies;
  std::unique_ptr<engine::Application> app;
};

// The first boot makes a profile and draws its missions; the second loads it and draws none. The
// profile's draws come from their own stream, so the match plays out the same.
TEST(GameStartTest, TheSameSeedPlaysTheSameMatchWhateverTheProfileDraws) {
  testing_support::TemporaryDirectory saves;
  std::pair<bool, double> rallies[2];
  int draws[2];
  for (int run = 0; run < 2; ++run) {
    GameBoot boot(saves.path());
    rallies[run] = boot.FirstRally();
    draws[run] = boot.app->random().RangeInt(0, 1 << 30);
  }
  EXPECT_GT(rallies[0].second, 0) << "no rally was decided";
  EXPECT_EQ(rallies[0], rallies[1]);
  EXPECT_EQ(draws[0], draws[1]);
}

TEST(GameStartTest, FirstRunCreatesTheProfileAndALaterRunLoadsIt) {
  testing_support::TemporaryDirectory saves;
  {
    GameBoot boot(saves.path());
    ASSERT_TRUE(GameManager::ins);
    ASSERT_TRUE(AudioManager::ins);
    EXPECT_EQ(GameManager::ins->Name(), "NoName");
    EXPECT_TRUE(AudioManager::ins->IsMusicOn());
    EXPECT_NE(Poolers::Ins, nullptr);
    for (const char* key : {"Coin Key", "Daimond Key", "Character Key", "Mission Key", "Last Time Mission Key",
                            "Name Key", "Music Key", "Vibrarion Key"})
      EXPECT_TRUE(std::filesystem::exists(saves / key)) << key;
    GameManager::ins->SetCoin(250);
    AudioManager::ins->SetIsVibrationOn(false);
    boot.app->RunFrame();
  }
  EXPECT_FALSE(GameManager::ins);  // gone with its scene

  GameBoot again(saves.path());
  ASSERT_TRUE(GameManager::ins);
  EXPECT_EQ(GameManager::ins->Coin(), 250);
  EXPECT_FALSE(AudioManager::ins->IsVibrationOn());
  EXPECT_EQ(GameManager::ins->Missions().size(), 3u);
}

TEST(GameStartTest, ReloadingTheGameSceneKeepsTheFirstProfile) {
  testing_support::TemporaryDirectory saves;
  GameBoot boot(saves.path());
  GameManager* first = GameManager::ins.get();
  AudioManager* firstAudio = AudioManager::ins.get();
  first->SetDiamond(7);
  boot.app->scene().LoadScene(1);
  boot.app->RunFrame();
  boot.app->RunFrame();
  EXPECT_EQ(GameManager::ins.get(), first);
  EXPECT_EQ(GameManager::ins->Diamond(), 7);
  // The sound service belongs to its scene: the fresh one takes over.
  ASSERT_TRUE(AudioManager::ins);
  EXPECT_NE(AudioManager::ins.get(), firstAudio);
}

}  // namespace
