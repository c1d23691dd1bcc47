#include <gtest/gtest.h>

#include <filesystem>

#include "audio/AudioManager.h"
#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "profile/GameManager.h"
#include "scene/Poolers.h"
#include "support/GameHarness.h"

namespace {

// The first start makes a profile and draws its missions; the second loads it and draws none.
// The profile draws from its own stream, so the play stream is where it was either way.
TEST(GameStartTest, TheSameSeedGivesTheSamePlayDrawsWhateverTheProfileDraws) {
  testing_support::GameHarness game;
  game.Frames(2);
  const int first = game.app().random().RangeInt(0, 1 << 30);
  game.Restart();
  game.Frames(2);
  EXPECT_EQ(game.app().random().RangeInt(0, 1 << 30), first);
}

TEST(GameStartTest, FirstRunCreatesTheProfileAndALaterRunLoadsIt) {
  testing_support::GameHarness game;
  game.Frames(1);  // the start's saves are written as its first frame ends
  {
    ASSERT_TRUE(GameManager::ins);
    ASSERT_TRUE(AudioManager::ins);
    EXPECT_EQ(GameManager::ins->Name(), "NoName");
    EXPECT_TRUE(AudioManager::ins->IsMusicOn());
    EXPECT_NE(Poolers::Ins, nullptr);
    for (const char* key : {"Coin Key", "Daimond Key", "Character Key", "Mission Key", "Last Time Mission Key",
                            "Name Key", "Music Key", "Vibrarion Key"})
      EXPECT_TRUE(std::filesystem::exists(game.dataDirectory() / key)) << key;
    GameManager::ins->SetCoin(250);
    AudioManager::ins->SetIsVibrationOn(false);
    game.Frames(1);
    EXPECT_EQ(game.StoredInt("Coin Key"), 250);
  }

  game.Restart();
  ASSERT_TRUE(GameManager::ins);
  EXPECT_EQ(GameManager::ins->Coin(), 250);
  EXPECT_FALSE(AudioManager::ins->IsVibrationOn());
  EXPECT_EQ(GameManager::ins->Missions().size(), 3u);
}

TEST(GameStartTest, ReloadingTheGameSceneKeepsTheFirstProfile) {
  testing_support::GameHarness game;
  GameManager* first = GameManager::ins.get();
  const engine::Handle<AudioManager> firstAudio = AudioManager::ins;
  first->SetDiamond(7);
  game.app().scene().LoadScene(1);
  game.Frames(2);
  EXPECT_EQ(GameManager::ins.get(), first);
  EXPECT_EQ(GameManager::ins->Diamond(), 7);
  // The sound service belongs to its scene: the fresh one takes over. (By handle: the fresh one
  // may well be made where the old one was.)
  ASSERT_TRUE(AudioManager::ins);
  EXPECT_FALSE(firstAudio) << "the first sound service is gone";
}

// A reload builds a fresh sound service at the end of a frame, before that frame's saves are
// written: it must read the switch the frame changed, not the one on disk.
TEST(GameStartTest, ASwitchChangedInTheFrameOfASceneReloadIsKeptByTheFreshSoundService) {
  testing_support::GameHarness game;
  game.Frames(1);
  AudioManager::ins->SetIsMusicOn(false);
  testing::internal::CaptureStderr();
  game.app().scene().LoadScene(1);
  game.Frames(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(AudioManager::ins->IsMusicOn());
  EXPECT_EQ(game.StoredInt(AudioManager::music_key), 1);
}

}  // namespace
