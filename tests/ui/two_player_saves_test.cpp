// What the players did is on disk at the end of every frame, from the first kick to the end
// screen: the floor's contacts, the pause screen's switches and the match's end all save in the
// middle of a frame, and the frame writes it before it is drawn.
#include <memory>

#include "TwoPlayerWalk.h"
#include "persistence/EncryptHelper.h"
#include "persistence/JsonHelper.h"
#include "platform/core/FrameSystem.h"
#include "profile/MissionId.h"
#include "support/DiskLog.h"

namespace two_player {
namespace {

using testing_support::DiskLog;

// Runs last in every frame, after its drawing: compares the profile and the sound switches
// with what their files hold, and notes what the disk held in the frame the end screen showed.
class CompareWithTheDisk : public engine::FrameSystem {
 public:
  explicit CompareWithTheDisk(testing_support::GameHarness& game) : game_(game) {}

  void EndFrame() override {
    ++frame_;
    const std::string differs = WhatDiffers();
    if (!differs.empty() && mismatches.size() < 5) mismatches.push_back("frame " + std::to_string(frame_) + ": " + differs);
    if (game_.IsActive(kEnd) && !endShown) {
      endShown = true;
      missionsWhenTheEndShowed = game_.StoredText(GameManager::mission_key).value_or("none");
    }
  }

  std::vector<std::string> mismatches;  // the first few frames that ended with the disk behind
  bool endShown = false;
  std::string missionsWhenTheEndShowed;

 private:
  std::string WhatDiffers() const {
    const GameManager& profile = *GameManager::ins;
    const AudioManager& audio = *AudioManager::ins;
    const std::pair<const char*, int> numbers[] = {
        {GameManager::coin_key, profile.Coin()},
        {GameManager::diamond_key, profile.Diamond()},
        {GameManager::used_map_key, profile.UsedMap()},
        {GameManager::used_character_key, profile.UsedCharacter()},
        {GameManager::one_for_all_floor_key, profile.OneForAllFloor()},
        {GameManager::rumble_map_key, profile.RumbleMap()},
        {AudioManager::music_key, audio.IsMusicOn() ? 0 : 1},
        {AudioManager::vibration_key, audio.IsVibrationOn() ? 0 : 1},
    };
    for (const auto& [key, value] : numbers)
      if (game_.StoredInt(key) != value) return key;
    if (game_.StoredText(GameManager::name_key) != profile.Name()) return "Name Key";
    if (game_.StoredText(GameManager::mission_key) != JsonHelper::ToJson(profile.Missions())) return "Mission Key";
    if (game_.StoredText(GameManager::character_key) != JsonHelper::ToJson(profile.Characters())) return "Character Key";
    return {};
  }

  testing_support::GameHarness& game_;
  int frame_ = 0;
};

class TwoPlayerSavesTest : public TwoPlayerWalk {
 protected:
  bool MatchOver() const {
    return std::max(match().twoPlayerLeftPoint, match().twoPlayerRightPoint) >= GameController::kWinningPoints;
  }
  bool MatchPoint() const {
    return std::max(match().twoPlayerLeftPoint, match().twoPlayerRightPoint) == GameController::kWinningPoints - 1;
  }
};

TEST_F(TwoPlayerSavesTest, EveryFrameEndsWithWhatThePlayersDidOnDiskAndTheEndScreenFindsItsMissionStepThere) {
  // The finished-match mission in the set, not yet started.
  const std::vector<Mission> set = {{MissionId::FinishTwoPlayerMatch, 0, false, false},
                                    {MissionId::WinOnline, 0, false, false},
                                    {MissionId::ScoreOnline, 0, false, false}};
  GameManager::ins->SetMissions(set);
  auto& disk = game.app().scene().AddSystem(std::make_unique<CompareWithTheDisk>(game));
  EnterFirstRally();

  // Sound off and on again from the pause screen, in the middle of the match.
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  ASSERT_TRUE(game.Tap(kPause + "/soundBtn"));
  EXPECT_FALSE(AudioManager::ins->IsMusicOn());
  ASSERT_TRUE(game.Tap(kPause + "/soundBtn"));
  ASSERT_TRUE(game.Tap(kPause + "/closeBtn"));

  std::vector<std::string> matchPointWrites;
  for (int rally = 0; rally < 2 * GameController::kWinningPoints && !MatchOver(); ++rally) {
    if (rally > 0) NextRally();
    if (MatchPoint()) DiskLog::Listen();
    KickUntilPoint(rally % 2 ? kRightKick : kLeftKick);
  }
  ASSERT_TRUE(MatchOver());
  ASSERT_TRUE(game.WaitFor(kEnd, 5));
  matchPointWrites = DiskLog::Stop();

  EXPECT_EQ(disk.mismatches, std::vector<std::string>{});
  ASSERT_TRUE(disk.endShown);
  std::vector<Mission> stepped = set;
  stepped[0].curValue = 1;
  EXPECT_EQ(disk.missionsWhenTheEndShowed, JsonHelper::ToJson(stepped));
  // The last rally up to the end screen wrote the mission once, with one folder flush.
  const auto missionFile = game.dataDirectory() / GameManager::mission_key;
  EXPECT_EQ(matchPointWrites,
            (std::vector<std::string>{DiskLog::FsyncOfTemporary(missionFile),
                                      DiskLog::Rename(missionFile), DiskLog::Fsync(game.dataDirectory())}));
}

}  // namespace
}  // namespace two_player
