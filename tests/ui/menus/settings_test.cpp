// The settings bar above home and its panel: folding, the sound and vibration switches,
// sharing and rating.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuWalk.h"
#include "audio/AudioManager.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UISetting.h"

namespace menus {
namespace {

using engine::AudioEvent;

// Works the settings bar from home by tapping, and checks the switches by what AudioManager
// answers, which sprites the buttons wear and which numbers are stored. The stored numbers run
// opposite to the questions asked: 1 means off and 0 means on. The helpers go through UI::ins and
// AudioManager::ins at each call instead of keeping pointers, so they can be used again after a
// restart. The panel must be unfolded before the buttons in it are tapped.
class SettingsTest : public AtHome {
 protected:
  UISetting& panel() { return *UI::ins->mainMenu->generalSetting->setting; }
  bool Open() const { return UI::ins->mainMenu->generalSetting->isSettingOn; }
  bool Faces(const engine::SpriteRef& sound, const engine::SpriteRef& vibration) {
    // Both faces are compared each time, so a tap that changes the wrong button's sprite fails as
    // well.
    return panel().soundBtn->image()->sprite() == sound && panel().vibrationBtn->image()->sprite() == vibration;
  }
  static bool AnyEffectPlaying() {
    const auto& players = AudioManager::ins->audioSources;
    // Entries of the list may be null, so each is tested before it is asked.
    return std::any_of(players.begin(), players.end(), [](const auto& p) { return p && p->isPlaying(); });
  }
  static bool MusicPlaying() { return AudioManager::ins->musicAudio->isPlaying(); }
};

TEST_F(SettingsTest, TheSettingsButtonFoldsThePanelOutAndInAndMissionBtnGivesWay) {
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting/setting"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting/missionBtn"));
  // The second round shows that folding in brings back the state the first round started from.
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
    EXPECT_TRUE(Open());
    EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting/setting"));
    EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting/missionBtn"));
    EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting/missionBtn2"));
    ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
    EXPECT_FALSE(Open());
    EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting/setting"));
    EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting/missionBtn"));
  }
}

TEST_F(SettingsTest, AnOpenPanelIsFoldedInAfterAModeScreenAndBackHome) {
  // Left open on purpose: going to a mode screen and back has to fold it, with no second tap on
  // the settings button.
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/rumbleBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/rumble/main/backBtn"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting"));
  // The flag and the panel's active state are separate, so both are checked.
  EXPECT_FALSE(Open());
  EXPECT_FALSE(game.IsActive("UI/mainMenu/generalSetting/setting"));
  EXPECT_TRUE(game.IsActive("UI/mainMenu/generalSetting/missionBtn"));
}

TEST_F(SettingsTest, SwitchesFlipTheAudioManagerChangeTheirFacesAndLastAcrossStarts) {
  // Everything below counts flips from both switches being on, so the test stops here if either is
  // off.
  ASSERT_TRUE(AudioManager::ins->IsMusicOn());
  ASSERT_TRUE(AudioManager::ins->IsVibrationOn());
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
  EXPECT_TRUE(Faces(panel().soundOn, panel().vibrationOn));

  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/setting/soundBtn"));
  EXPECT_FALSE(AudioManager::ins->IsMusicOn());
  EXPECT_TRUE(Faces(panel().soundOff, panel().vibrationOn));
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/setting/vibrationBtn"));
  EXPECT_FALSE(AudioManager::ins->IsVibrationOn());
  EXPECT_TRUE(Faces(panel().soundOff, panel().vibrationOff));
  // The keys must match the stored ones letter for letter, spelling included, or another entry
  // would be read.
  EXPECT_EQ(game.StoredInt("Music Key"), 1);
  EXPECT_EQ(game.StoredInt("Vibrarion Key"), 1);

  // After the restart the switches can only know their state from what was stored.
  game.Restart();
  EXPECT_FALSE(AudioManager::ins->IsMusicOn());
  EXPECT_FALSE(AudioManager::ins->IsVibrationOn());
  EXPECT_FALSE(MusicPlaying());  // home asks for its music, and sound is off
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
  EXPECT_TRUE(Faces(panel().soundOff, panel().vibrationOff));

  // Only vibration is turned back on; the sound face has to stay off, which shows that the two
  // switches do not affect each other.
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/setting/vibrationBtn"));
  EXPECT_TRUE(AudioManager::ins->IsVibrationOn());
  EXPECT_EQ(game.StoredInt("Vibrarion Key"), 0);
  EXPECT_TRUE(Faces(panel().soundOff, panel().vibrationOn));
}

TEST_F(SettingsTest, SoundOffStopsTheMusicAndEveryEffectAtOnceAndOnStartsTheMenuMusicLooping) {
  ASSERT_TRUE(MusicPlaying());
  // An effect is started and seen to be playing first; otherwise the check for silence below would
  // pass with nothing to stop.
  AudioManager::ins->PlayAudioClip(ClipType::spin, true);
  ASSERT_TRUE(AnyEffectPlaying());
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));

  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/setting/soundBtn"));
  EXPECT_FALSE(MusicPlaying());
  EXPECT_FALSE(AnyEffectPlaying());
  EXPECT_EQ(game.StoredInt("Music Key"), 1);
  // Nothing is heard while it is off, not even the buttons.
  const size_t heard = SoundEvents(game).size();
  ASSERT_TRUE(game.Tap("UI/mainMenu/home/rumbleBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/rumble/main/backBtn"));
  EXPECT_EQ(SoundEvents(game).size(), heard);

  // Coming back from the rumble screen folded the panel in, so it is opened again before the sound
  // button can be tapped.
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/setting/soundBtn"));
  EXPECT_TRUE(AudioManager::ins->IsMusicOn());
  EXPECT_EQ(game.StoredInt("Music Key"), 0);
  EXPECT_TRUE(MusicPlaying());
  const auto& events = SoundEvents(game);
  // Searching from the back finds the newest music start, not one from before the sound was
  // switched off.
  const auto started = std::find_if(events.rbegin(), events.rend(),
                                    [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::MusicPlay; });
  // Stops here when no music start was found, since rend() must not be dereferenced.
  ASSERT_NE(started, events.rend());
  EXPECT_EQ(started->clip, "music_main_menu");
  EXPECT_TRUE(started->loop);
  EXPECT_EQ(AudioManager::ins->musicType, BgMusicType::MainMenu);
}

TEST_F(SettingsTest, ShareAndRateReachTheAdService) {
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/settingBtn"));
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/setting/shareBtn"));
  // Both counts are checked after each tap, so a button that also reached the other one's call
  // would fail.
  EXPECT_EQ(game.ads().CountCalls("ShareApp"), 1);
  EXPECT_EQ(game.ads().CountCalls("OpenRatingPage"), 0);
  ASSERT_TRUE(game.Tap("UI/mainMenu/generalSetting/setting/rateBtn"));
  EXPECT_EQ(game.ads().CountCalls("OpenRatingPage"), 1);
  EXPECT_EQ(game.ads().CountCalls("ShareApp"), 1);
  EXPECT_TRUE(Open());  // neither closes the panel
}

}  // namespace
}  // namespace menus
