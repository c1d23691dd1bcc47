// The pause screen of a two-player match: the interstitial first, then the frozen match with
// continue, home and the two switches.
#include <filesystem>
#include <functional>
#include <map>

#include "TwoPlayerWalk.h"
#include "platform/core/Object.h"
#include "platform/input/KeyNames.h"
#include "platform/io/Files.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"

namespace two_player {
namespace {

// Starts each test in a running first rally and drives the pause screen through taps, keys and pad
// buttons. The tests then read the effects back from the time scale, the button faces, the
// recorded audio events and the stored profile files. Opening the pause goes through the
// interstitial, so the match freezes only once that has closed.
class PauseTest : public TwoPlayerWalk {
 protected:
  void SetUp() override { EnterFirstRally(); }
  // A failed ASSERT in here ends only this helper, not the test that called it, so later failures
  // in a test may stem from a pause that never opened.
  void Pause() {
    ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
    ASSERT_TRUE(game.IsActive(kPause));
  }
  std::string Face(const std::string& button) {
    return game.Find(kPause + "/" + button)->GetComponent<engine::ui::Image>()->sprite()->name;
  }
  // The music requests since the boot, as the recorder heard them.
  std::vector<engine::AudioEvent> Music() {
    std::vector<engine::AudioEvent> out;
    // Relies on the order of Kind: MusicPlay and everything declared after it count as music
    // requests, and earlier kinds are dropped.
    for (const engine::AudioEvent& e : recorder().events())
      if (e.kind >= engine::AudioEvent::Kind::MusicPlay) out.push_back(e);
    return out;
  }
  bool EffectPlaying() {
    const auto& players = AudioManager::ins->audioSources;
    // Empty entries in the source list are skipped before they are asked whether they play.
    return std::any_of(players.begin(), players.end(), [](const auto& p) { return p && p->isPlaying(); });
  }
  // Every profile value file and what it holds.
  std::map<std::string, std::string> StoredValues() {
    // Keyed by file name, so two snapshots compare equal whatever order the directory is listed
    // in.
    std::map<std::string, std::string> values;
    for (const auto& entry : std::filesystem::directory_iterator(game.dataDirectory()))
      values[entry.path().filename().string()] = engine::Files::ReadAll(entry.path());
    return values;
  }
};

TEST_F(PauseTest, TheMatchRunsOnUntilTheInterstitialHasClosed) {
  // Holds the interstitial open until ReleaseInterstitial, which makes the time between the tap
  // and the pause observable.
  game.ads().settings().holdRequests = true;
  ASSERT_TRUE(game.Tap(kHud + "/pauseBtn"));
  EXPECT_EQ(game.ads().heldInterstitials(), 1);
  game.Frames(30);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(game.IsActive(kPause));
  ASSERT_TRUE(game.ads().ReleaseInterstitial());
  game.Frames(1);
  EXPECT_TRUE(game.IsActive(kPause));
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(PauseTest, ContinueUnfreezesTheMatch) {
  Pause();
  const engine::Vec3 frozen = match().left->transform().position();
  // Waits in real time, because game time stands still at a time scale of 0.
  game.WaitReal(1);
  EXPECT_EQ(match().left->transform().position().y, frozen.y);
  ASSERT_TRUE(game.Tap(kPause + "/closeBtn"));
  EXPECT_FALSE(game.IsActive(kPause));
  EXPECT_EQ(timeScale(), 1);
  // Escape, pad B and pad Start (which paused) are the same way back, and Start does not
  // pause again on its way out.
  for (const auto& back : {std::function<void()>([this] { game.Key(*engine::KeyFromName("escape")); }),
                           std::function<void()>([this] { game.Pad(engine::PadButton::B); }),
                           std::function<void()>([this] { game.Pad(engine::PadButton::Start); })}) {
    // Each way back gets a fresh pause, which also shows that a continued match can be paused
    // again.
    Pause();
    back();
    EXPECT_FALSE(game.IsActive(kPause));
    EXPECT_EQ(timeScale(), 1);
  }
}

TEST_F(PauseTest, HomeLeavesTheMatchAndChangesNoProfileValue) {
  Pause();
  // Taken once the pause is up, so only what leaving writes could make a difference.
  const auto before = StoredValues();
  // Taken while the match still holds the object; the handle does not keep it alive and tests
  // false once it is gone.
  const engine::Handle<engine::Object> pair(match().p.front().get());
  ASSERT_TRUE(game.Tap(kPause + "/homeBtn"));
  game.Frames(1);
  EXPECT_TRUE(game.IsActive(kHome));
  EXPECT_FALSE(game.IsActive("UI/ingame"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(match().p.empty());
  EXPECT_FALSE(pair) << "the fighters are gone from the arena";
  EXPECT_EQ(StoredValues(), before);
}

TEST_F(PauseTest, SoundOffSilencesMusicAndEffectsAndOnPlaysTheMatchMusicAgain) {
  Pause();
  EXPECT_EQ(Face("soundBtn"), "ui/sound_on.svg");
  // An effect must be sounding first, or the silence after the switch would prove nothing.
  AudioManager::ins->PlayAudioClip(ClipType::win, false);
  ASSERT_TRUE(EffectPlaying());
  ASSERT_TRUE(game.Tap(kPause + "/soundBtn"));
  EXPECT_FALSE(EffectPlaying());
  EXPECT_FALSE(AudioManager::ins->IsMusicOn());
  // The stored value is inverted: 1 means off.
  EXPECT_EQ(game.StoredInt("Music Key"), 1);
  EXPECT_EQ(Face("soundBtn"), "ui/sound_off.svg");
  EXPECT_EQ(Music().back().kind, engine::AudioEvent::Kind::MusicPause);

  ASSERT_TRUE(game.Tap(kPause + "/soundBtn"));
  EXPECT_TRUE(AudioManager::ins->IsMusicOn());
  EXPECT_EQ(Face("soundBtn"), "ui/sound_on.svg");
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::Ingame);
  // Switching on again issues a new play request naming the match's clip, so the last event is
  // MusicPlay.
  EXPECT_EQ(Music().back().kind, engine::AudioEvent::Kind::MusicPlay);
  EXPECT_EQ(Music().back().clip, "music_ingame");
}

TEST_F(PauseTest, VibrationSwitchesAndIsStored) {
  Pause();
  EXPECT_EQ(Face("vibrationBtn"), "ui/vibration_on.svg");
  ASSERT_TRUE(game.Tap(kPause + "/vibrationBtn"));
  EXPECT_FALSE(AudioManager::ins->IsVibrationOn());
  // Stored inverted like the music switch: 1 while vibration is off.
  EXPECT_EQ(game.StoredInt("Vibrarion Key"), 1);
  EXPECT_EQ(Face("vibrationBtn"), "ui/vibration_off.svg");
  ASSERT_TRUE(game.Tap(kPause + "/vibrationBtn"));
  EXPECT_TRUE(AudioManager::ins->IsVibrationOn());
  EXPECT_EQ(Face("vibrationBtn"), "ui/vibration_on.svg");
}

}  // namespace
}  // namespace two_player
