// The online result screens: the win's base reward, the spin and its claims, the loss, the
// rematch, and the mission rows with their marks, shown as the match's end shows them.
#include <functional>
#include <set>

#include "OnlineWalk.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/menus/EndgameMissionImage.h"

namespace online {
namespace {

// The ids of catalog missions and their targets, for the rows below.
constexpr int kVictory = 0;    // target 2
constexpr int kFlawless = 16;  // target 1
constexpr int kRegular = 13;   // target 6

class ResultScreens : public OnlineWalk {
 protected:
  // What the end of a match does once its interstitial has closed.
  void OpenWin() {
    match().screens.online->ShowModeMenu();
    match().screens.online->ShowWin();
  }
  void OpenLose() {
    match().screens.online->ShowModeMenu();
    match().screens.online->ShowLose();
  }
  std::string Sprite(const std::string& path) {
    return game.Find(path)->GetComponent<engine::ui::Image>()->sprite()->name;
  }
  static std::string FaceOf(int multiplier) { return "ui/spin_x" + std::to_string(multiplier) + ".svg"; }
  bool SpinSounding() {
    const engine::AudioClip* spin = AudioManager::ins->GetClip(ClipType::spin).clip;
    for (const auto& source : AudioManager::ins->audioSources)
      if (source && source->clip() == spin && source->isPlaying()) return true;
    return false;
  }
  // Watches a video to its end, then spins. Returns the face shown in each frame from the tap
  // (which shows the first) up to the frame the result stands.
  std::vector<std::string> Spin() {
    EXPECT_TRUE(game.player().DecideNextRewardedVideo(true));
    EXPECT_TRUE(game.Tap(kWin + "/rollBtn"));
    std::vector<std::string> frames;
    for (int frame = 0; frame < 60 * 10 && !game.IsActive(kWin + "/claimXBtn"); ++frame) {
      frames.push_back(Sprite(kWin + "/rateImg"));
      game.Frames(1);
    }
    return frames;
  }
  int Coins() { return profile().Coin(); }
  int Reward() const { return winScreen().coinReward; }
};

TEST_F(ResultScreens, TheWinPaysItsCoinsAtOnceCountingThemUpAndOffersTheSpin) {
  engine::Time::SetTimeScale(0);
  OpenWin();
  EXPECT_EQ(Coins(), Reward());
  game.Frames(1);
  EXPECT_EQ(game.StoredInt("Coin Key"), Reward()) << "on disk once the frame that showed it is over";
  EXPECT_EQ(EffectCount("coin"), 1);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(game.Text(kWin + "/coinRewardTxt"), "+" + std::to_string(Reward()));
  EXPECT_TRUE(game.IsActive(kWin + "/rollBtn"));
  EXPECT_TRUE(game.IsActive(kWin + "/spinImg"));
  EXPECT_FALSE(game.IsActive(kWin + "/claimXBtn"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting"));
  EXPECT_NE(game.Text("UI/mainMenu/general/coinTxt"), std::to_string(Reward())) << "counting up";
  game.Frames(30);
  EXPECT_EQ(game.Text("UI/mainMenu/general/coinTxt"), std::to_string(Reward()));
}

TEST_F(ResultScreens, WithoutAVideoTheSpinIsNotOffered) {
  game.ads().settings().rewardedAvailable = false;
  OpenWin();
  EXPECT_FALSE(game.IsActive(kWin + "/rollBtn"));
  EXPECT_FALSE(game.IsActive(kWin + "/spinImg"));
  EXPECT_TRUE(game.IsActive(kWin + "/claimBtn"));
  EXPECT_EQ(Coins(), Reward());
}

struct FailedVideo {
  const char* name;
  std::function<void(testing_support::GameHarness&)> prepare;
};
void PrintTo(const FailedVideo& c, std::ostream* out) { *out << c.name; }

class FailedVideos : public ResultScreens, public ::testing::WithParamInterface<FailedVideo> {};

// A video that does not end watched pays nothing and spins nothing; the offer stays up.
TEST_P(FailedVideos, SpinNothingAndLeaveTheOffer) {
  OpenWin();
  GetParam().prepare(game);
  const int clicks = EffectCount("click");
  ASSERT_TRUE(game.Tap(kWin + "/rollBtn"));
  game.Frames(400);
  EXPECT_TRUE(game.IsActive(kWin + "/rollBtn"));
  EXPECT_FALSE(game.IsActive(kWin + "/claimXBtn"));
  EXPECT_EQ(game.Text(kWin + "/rateTxt"), "");
  EXPECT_EQ(EffectCount("click"), clicks);
  EXPECT_EQ(EffectCount("spin"), 0);
  EXPECT_EQ(Coins(), Reward());
}

INSTANTIATE_TEST_SUITE_P(
    Videos, FailedVideos,
    ::testing::Values(FailedVideo{"Skipped", [](testing_support::GameHarness& g) { g.player().DecideNextRewardedVideo(false); }},
                      FailedVideo{"Failed", [](testing_support::GameHarness& g) { g.ads().settings().rewardedSucceeds = false; }},
                      FailedVideo{"GoneSinceTheScreenOpened",
                                  [](testing_support::GameHarness& g) { g.ads().settings().rewardedAvailable = false; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The faces are a show: 110 of them, the first never x2, none twice in a row, the first 72 a
// frame each and then ever longer, ending on the multiplier drawn before the spin began.
TEST_F(ResultScreens, TheSpinShows110FacesAndStopsOnTheDrawnMultiplier) {
  std::set<int> drawn;
  for (int spin = 0; spin < 6; ++spin) {
    OpenWin();
    const std::vector<std::string> frames = Spin();
    std::vector<std::pair<std::string, int>> faces;  // each face and the frames it stood
    for (const std::string& face : frames)
      if (faces.empty() || faces.back().first != face)
        faces.push_back({face, 1});
      else
        ++faces.back().second;
    ASSERT_EQ(faces.size(), 110u);
    EXPECT_NE(faces.front().first, FaceOf(2));
    for (size_t i = 0; i < 72; ++i) EXPECT_EQ(faces[i].second, 1) << "face " << i;
    EXPECT_GT(faces.back().second, faces[80].second);
    EXPECT_GE(faces.back().second, 20) << "the last face stays about 0.37 s";

    const int rate = winScreen().rateReward;
    drawn.insert(rate);
    EXPECT_TRUE(rate == 2 || rate == 3 || rate == 5);
    EXPECT_EQ(Sprite(kWin + "/rateImg"), FaceOf(rate));
    EXPECT_EQ(game.Text(kWin + "/rateTxt"), "x" + std::to_string(rate));
    EXPECT_EQ(game.Text(kWin + "/coinRateTxt"), std::to_string(Reward() * rate));
    EXPECT_FALSE(game.IsActive(kWin + "/rollBtn"));
    EXPECT_FALSE(SpinSounding());
  }
  EXPECT_GT(drawn.size(), 1u) << "six spins drew one multiplier only";
  EXPECT_EQ(EffectCount("spin"), 6);
}

TEST_F(ResultScreens, ClaimingTheSpunRewardPaysTheCoinRewardTimesTheMultiplierInAll) {
  OpenWin();
  Spin();
  const int rate = winScreen().rateReward;
  ASSERT_TRUE(game.Tap(kWin + "/claimXBtn"));
  EXPECT_EQ(Coins(), Reward() * rate);
  EXPECT_EQ(game.StoredInt("Coin Key"), Reward() * rate);
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_EQ(EffectCount("coin"), 2);
}

struct LeaveCase {
  const char* name;
  const char* button;
  const char* leadsTo;
};
void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class LeavingTheWin : public ResultScreens, public ::testing::WithParamInterface<LeaveCase> {};

// Whichever way the player leaves, mid-spin or after it, only the base reward is kept, and
// the spin's sound ends with the screen.
TEST_P(LeavingTheWin, KeepsTheBaseRewardOnly) {
  for (bool spun : {false, true}) {
    OpenWin();
    const int coins = Coins();
    ASSERT_TRUE(game.player().DecideNextRewardedVideo(true));
    ASSERT_TRUE(game.Tap(kWin + "/rollBtn"));
    if (spun) {
      ASSERT_TRUE(game.WaitFor(kWin + "/claimXBtn", 7));
    } else {
      EXPECT_TRUE(SpinSounding());
    }
    ASSERT_TRUE(game.Tap(kWin + "/" + GetParam().button));
    EXPECT_EQ(Coins(), coins) << (spun ? "after the spin" : "during the spin");
    EXPECT_FALSE(SpinSounding());
    EXPECT_TRUE(game.IsActive(GetParam().leadsTo));
    EXPECT_EQ(timeScale(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTheWin,
                         ::testing::Values(LeaveCase{"Claim", "claimBtn", "UI/mainMenu/home"},
                                           LeaveCase{"Back", "backBtn", "UI/mainMenu/home"},
                                           LeaveCase{"Rematch", "rematchBtn", "UI/mainMenu/online/changeEnemy"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys alone: the focus starts on the claim, the spin is two steps away, and its claim takes the
// focus when the face lands.
TEST_F(ResultScreens, TheWinIsPlayedByKeysAlone) {
  OpenWin();
  auto key = [this](const char* name) { game.Key(*engine::KeyFromName(name)); };
  key("down");
  EXPECT_TRUE(game.player().ExpectFocus(kWin + "/claimBtn"));
  key("right");
  EXPECT_TRUE(game.player().ExpectFocus(kWin + "/rematchBtn"));
  key("right");
  EXPECT_TRUE(game.player().ExpectFocus(kWin + "/rollBtn"));
  ASSERT_TRUE(game.player().DecideNextRewardedVideo(true));
  key("return");
  ASSERT_TRUE(game.WaitFor(kWin + "/claimXBtn", 7));
  EXPECT_TRUE(game.player().ExpectFocus(kWin + "/claimXBtn")) << "the claim of the spun coins takes the keys";
  key("return");
  EXPECT_EQ(Coins(), Reward() * winScreen().rateReward);
  EXPECT_TRUE(game.IsActive(kHome));
}

TEST_F(ResultScreens, ARematchWithoutAConnectionShowsTheNotice) {
  OpenLose();
  connected = false;
  ASSERT_TRUE(game.Tap(kLose + "/rematchBtn"));
  EXPECT_TRUE(game.IsActive(kNoInternet));
  EXPECT_FALSE(game.IsActive(kSearch));
}

TEST_F(ResultScreens, TheLossPaysNothingAndLeadsHomeOrToARematch) {
  engine::Time::SetTimeScale(0);
  OpenLose();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(EffectCount("coin"), 0);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(game.IsActive("UI/mainMenu/general"));
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting"));
  ASSERT_TRUE(game.Tap(kLose + "/backBtn"));
  EXPECT_TRUE(game.IsActive(kHome));
  OpenLose();
  ASSERT_TRUE(game.Tap(kLose + "/rematchBtn"));
  EXPECT_TRUE(game.IsActive(kSearch));
  EXPECT_EQ(match().gameMode, GameMode::Online);
}

// Winning twice lists each mission once: the rows of the first showing went back to the pool.
TEST_F(ResultScreens, EachShowingListsEveryMissionOnceInTheProfilesOrder) {
  DrawMissions({{kRegular, 1}, {kVictory, 0}, {kFlawless, 0}});
  for (int showing = 0; showing < 2; ++showing) {
    OpenWin();
    const engine::Object& content = *game.Find(kWin + "/content/Content");
    int shown = 0;
    for (const engine::Object* row : content.children()) shown += row->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(game.Text(ResultRow(kWin, 0) + "/missionNameTxt"), profile().missionData.missionData[kRegular].missionName);
    EXPECT_EQ(game.Text(ResultRow(kWin, 1) + "/missionNameTxt"), profile().missionData.missionData[kVictory].missionName);
    EXPECT_EQ(game.Text(ResultRow(kWin, 2) + "/missionNameTxt"), profile().missionData.missionData[kFlawless].missionName);
    ASSERT_TRUE(game.Tap(kWin + "/claimBtn"));
  }
}

struct RowCase {
  const char* name;
  Mission mission;                // the first of the set, a target of 2
  std::vector<int32_t> recorded;  // lastMissionValue
  bool tick;
  float alpha;
  bool highlighted;
};
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class MissionRows : public ResultScreens, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MissionRows, MarkWhatIsCompleteClaimedAndMovedSinceTheMatchBegan) {
  const RowCase& c = GetParam();
  for (bool lost : {false, true}) {
    profile().SetMissions({c.mission, {kRegular, 0, false, false}, {kFlawless, 0, false, false}});
    match().lastMissionValue = c.recorded;
    lost ? OpenLose() : OpenWin();
    const std::string row = ResultRow(lost ? kLose : kWin, 0);
    EXPECT_EQ(game.IsActive(row + "/tickImg"), c.tick) << row;
    EXPECT_FLOAT_EQ(game.Find(row + "/missionNameTxt")->GetComponent<engine::ui::Text>()->color.a, c.alpha) << row;
    const auto& animator = *game.Find(row)->GetComponent<engine::ui::Animator>();
    EXPECT_EQ(animator.currentState(),
              c.highlighted ? EndgameMissionImage::kMovedState : EndgameMissionImage::kRestState) << row;
    // The rows of missions that did not move stand at rest, whatever their copy showed before.
    EXPECT_EQ(game.Find(ResultRow(lost ? kLose : kWin, 1))->GetComponent<engine::ui::Animator>()->currentState(),
              EndgameMissionImage::kRestState);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MissionRows,
    ::testing::Values(RowCase{"CompletedInTheMatch", {kVictory, 2, false, false}, {1, 0, 0}, true, 1, true},
                      RowCase{"CompleteBefore", {kVictory, 2, false, false}, {2, 0, 0}, true, 1, false},
                      RowCase{"CompleteAndItsCoinsClaimed", {kVictory, 2, true, false}, {1, 0, 0}, true, 0.5f, false},
                      RowCase{"CompleteAndOnlyItsDiamondsClaimed", {kVictory, 2, false, true}, {1, 0, 0}, true, 1, true},
                      RowCase{"MovedButOpen", {kVictory, 1, false, false}, {0, 0, 0}, false, 1, false},
                      RowCase{"NoMatchRecorded", {kVictory, 2, false, false}, {}, true, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace online
