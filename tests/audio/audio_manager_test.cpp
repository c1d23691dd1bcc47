/*
 * Drives AudioManager on top of an audio system whose recorder keeps the audio events in a list.
 * The fixture writes short WAV files and a small table, puts the preference store and the save
 * batch into a scene, and Start then creates the manager and ends its first frame. Tests call the
 * manager and read back the events, the state of its sources and the stored switches. Sounds move
 * on as RunSeconds runs frames, and EndFrame is what sends saves to disk.
 */
#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "audio/AudioService.h"
#include "persistence/EncryptHelper.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/WavFixture.h"
#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"
#include "platform/io/SaveBatch.h"
#include "support/TemporaryDirectory.h"

namespace {

using engine::AudioEvent;
using Kind = AudioEvent::Kind;

// Three effect players at most; no "bell" row, so it falls back to the first row (click).
constexpr const char* kTable = R"({
  "key": "Sound Ready", "maxAudioSource": 3,
  "clips": [
    {"type": "click", "clip": "click", "volume": 0.5},
    {"type": "win", "clip": "win", "volume": 0.9},
    {"type": "spin", "clip": "spin", "volume": 0.6},
    {"type": "coin", "clip": "coin", "volume": 0.7},
    {"type": "thud", "clip": "click", "volume": 0.8, "every": 0.25}
  ],
  "music": [
    {"type": "OneForAll", "clip": "m0", "volumn": 0.1}, {"type": "MainMenu", "clip": "m1", "volumn": 0.2},
    {"type": "Online", "clip": "m2", "volumn": 0.3}, {"type": "Rumble", "clip": "m3", "volumn": 0.4},
    {"type": "TwoPlayer", "clip": "m4", "volumn": 0.5}, {"type": "Ingame", "clip": "m5", "volumn": 0.6}
  ]
})";

// Holds all that a manager needs but creates none itself, so a test can first prepare what an
// earlier run would have left and then call Start.
class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    // A static setting that outlives the fixture: it is set before a test stores anything, and the
    // destructor clears it again.
    engine::Files::SetDataDirectory(data.path());
    // The lengths matter to the tests: after half a second the coin is over while the win still
    // plays.
    for (auto [name, seconds] : {std::pair{"click", 0.1}, {"win", 2.0}, {"spin", 0.5}, {"coin", 0.3}})
      audio_fixture::WriteWav(sounds / (std::string(name) + ".wav"), seconds);
    // m0 to m5 are the clips of the six music rows in kTable, in the same order.
    for (int i = 0; i < 6; ++i) audio_fixture::WriteWav(sounds / ("m" + std::to_string(i) + ".wav"), 4.0);
    engine::Files::WriteAtomic(sounds / "audio.json", kTable);
    // The scene gets addresses; both objects stay owned by the fixture. They have to be registered
    // before Start, since the manager is handed the scene and not the services themselves.
    scene.SetService<engine::PreferenceStore>(&preferences);
    scene.SetService<engine::SaveBatch>(&saves);
    engine::AudioSettings settings;
    settings.clipDirectory = sounds.path();
    audio = &scene.AddSystem(engine::AudioSystem::CreateRecorder(scene, settings));
  }
  ~AudioManagerTest() override { engine::Files::SetDataDirectory({}); }

  // Up to the end of the first frame, when the start's saves are written.
  AudioManager& Start() {
    // May be called more than once in a test: each call puts a further manager into the same
    // scene, as a reload would.
    AudioManager& manager = CreateAudioService(scene, sounds.path());
    manager.OnStart();
    EndFrame();
    return manager;
  }
  // Where the game's frame ends: what it saved goes to disk.
  void EndFrame() { saves.Flush(); }
  // The manager of a player who has been here before, with both switches as given.
  AudioManager& StartReturning(bool musicOn, bool vibrationOn) {
    // This entry only marks that a first run took place; its 0 says nothing about the sound. The
    // switches are stored inverted, with 0 for on and 1 for off.
    preferences.SetInt("Sound Ready", 0);
    EncryptHelper::SaveInt(AudioManager::music_key, musicOn ? 0 : 1);
    EncryptHelper::SaveInt(AudioManager::vibration_key, vibrationOn ? 0 : 1);
    return Start();
  }
  void RunSeconds(double seconds) {
    // Rounds to whole frames at 60 a second: 0.2 s is int(12.5), so 12 frames, and 0.5 s is 30.
    // The added half keeps a product that lands just below a whole number from losing a frame.
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) scene.RunFrame(1.0 / 60);
  }
  const std::vector<AudioEvent>& events() const { return audio->recorder()->events(); }
  std::vector<std::string> Played() const {
    std::vector<std::string> out;
    // Music starts are recorded as MusicPlay, so this list holds effects alone.
    for (const AudioEvent& e : events())
      if (e.kind == Kind::Play) out.push_back(e.clip);
    return out;
  }
  const AudioEvent& LastOf(Kind kind) const {
    for (auto it = events().rbegin(); it != events().rend(); ++it)
      if (it->kind == kind) return *it;
    // A missing kind fails the test, and the first event is returned merely because a reference
    // has to refer to something, so the list must not be empty.
    ADD_FAILURE() << "no such event";
    return events().front();
  }

  testing_support::TemporaryDirectory data;
  testing_support::TemporaryDirectory sounds;
  engine::Scene scene;
  engine::SaveBatch saves;
  // Declared after data and saves, because its initialiser uses both and members are built in the
  // order of their declaration.
  engine::PreferenceStore preferences{data / "preferences.json", saves};
  engine::AudioSystem* audio = nullptr;
};

TEST_F(AudioManagerTest, FirstRunSwitchesBothOnAndStoresThem) {
  AudioManager& manager = Start();
  EXPECT_EQ(AudioManager::ins.get(), &manager);
  EXPECT_TRUE(preferences.HasKey("Sound Ready"));
  EXPECT_EQ(preferences.GetInt("Sound Ready", -1), 0);
  EXPECT_TRUE(manager.IsMusicOn());
  EXPECT_TRUE(manager.IsVibrationOn());
  // The keys are written out instead of taken from the constants, odd spelling included, so that a
  // renamed key, which would orphan the switches already saved, fails here.
  EXPECT_EQ(EncryptHelper::LoadInt("Music Key"), 0);
  EXPECT_EQ(EncryptHelper::LoadInt("Vibrarion Key"), 0);
  EXPECT_EQ(manager.musicType, BgMusicType::None);
  // Effect players are made on demand, so a manager that has played nothing has none.
  EXPECT_TRUE(manager.audioSources.empty());
}

TEST_F(AudioManagerTest, ReturningRunReadsBothSwitches) {
  // The two mixed pairs would show it if the switches were read from each other's key.
  for (auto [music, vibration] : {std::pair{true, true}, {false, true}, {true, false}, {false, false}}) {
    AudioManager& manager = StartReturning(music, vibration);
    EXPECT_EQ(manager.IsMusicOn(), music);
    EXPECT_EQ(manager.IsVibrationOn(), vibration);
    EXPECT_EQ(EncryptHelper::LoadInt("Music Key"), music ? 0 : 1) << "reading does not write";
  }
}

TEST_F(AudioManagerTest, UnreadableSwitchIsSwitchedOnAgainAndStored) {
  // A null content stands for a file that is missing, other text for one that cannot be read; each
  // switch is tried with one of the two.
  const std::pair<const char*, const char*> damages[] = {{AudioManager::music_key, nullptr},
                                                         {AudioManager::vibration_key, "garbage"}};
  for (auto [damagedKey, content] : damages) {
    // The marker makes this a returning player, so the repair of one switch is tested apart from a
    // first run.
    preferences.SetInt("Sound Ready", 0);
    EndFrame();
    const char* otherKey = damagedKey == AudioManager::music_key ? AudioManager::vibration_key : AudioManager::music_key;
    EncryptHelper::SaveInt(otherKey, 1);
    if (content) engine::Files::WriteAtomic(EncryptHelper::PathOf(damagedKey), content);
    else std::filesystem::remove(EncryptHelper::PathOf(damagedKey));

    testing::internal::CaptureStderr();
    AudioManager& manager = Start();
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(damagedKey), std::string::npos) << message;
    EXPECT_EQ(EncryptHelper::LoadInt(damagedKey), 0) << damagedKey;
    EXPECT_EQ(EncryptHelper::LoadInt(otherKey), 1) << "the other switch is left alone";
    // The damaged switch comes back on while the other was stored as 1 and stays off, so the two
    // getters must give opposite answers.
    const bool damagedMusic = damagedKey == AudioManager::music_key;
    EXPECT_EQ(manager.IsMusicOn(), damagedMusic);
    EXPECT_EQ(manager.IsVibrationOn(), !damagedMusic);
  }
}

// The preference file holds the first-run marker; losing it must not switch a player's sound
// back on.
TEST_F(AudioManagerTest, LostPreferencesKeepTheStoredSwitches) {
  // Three losses: the file is gone, its JSON breaks off in the middle, or a folder stands in its
  // place.
  const std::function<void(const std::filesystem::path&)> losses[] = {
      [](const std::filesystem::path& f) { std::filesystem::remove(f); },
      [](const std::filesystem::path& f) { engine::Files::WriteAtomic(f, "{\"Sound Ready\":"); },
      [](const std::filesystem::path& f) {
        std::filesystem::remove(f);
        std::filesystem::create_directory(f);
      },
  };
  for (const auto& lose : losses) {
    preferences.SetInt("Sound Ready", 0);
    // Puts the marker on disk, so that there is a real file to lose.
    EndFrame();
    EncryptHelper::SaveInt(AudioManager::music_key, 1);
    EncryptHelper::SaveInt(AudioManager::vibration_key, 1);
    lose(data / "preferences.json");
    testing::internal::CaptureStderr();
    // The fixture's own store was built before the loss, so a second one is needed to meet the
    // file as it is now.
    engine::PreferenceStore reread(data / "preferences.json", saves);
    scene.SetService<engine::PreferenceStore>(&reread);
    AudioManager& manager = Start();
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(manager.IsMusicOn()) << messages;
    EXPECT_FALSE(manager.IsVibrationOn());
    EXPECT_EQ(EncryptHelper::LoadInt(AudioManager::music_key), 1);
    // Yet another store, built from the path, shows that the marker went to disk and not just into
    // the memory of reread.
    EXPECT_TRUE(engine::PreferenceStore(data / "preferences.json", saves).HasKey("Sound Ready")) << "the marker is back";
    // reread ends with this round of the loop, so the scene has to go back to the store that
    // outlives it.
    scene.SetService<engine::PreferenceStore>(&preferences);
    // Makes room for the next loss. remove_all copes with a file, a folder or nothing under that
    // name.
    std::filesystem::remove_all(data / "preferences.json.damaged");
  }
}

TEST_F(AudioManagerTest, SettingASwitchStoresItAndStartsOrStopsNothing) {
  AudioManager& manager = Start();
  manager.PlayMusic(BgMusicType::MainMenu, true);
  manager.PlayAudioClip(ClipType::spin, true);
  manager.SetIsMusicOn(false);
  manager.SetIsVibrationOn(false);
  EndFrame();
  EXPECT_EQ(EncryptHelper::LoadInt("Music Key"), 1);
  EXPECT_EQ(EncryptHelper::LoadInt("Vibrarion Key"), 1);
  // Both sounds go on although the switches are off: the setters only store the choice, and
  // whoever wants silence has to call StopMusic or StopAudio too.
  EXPECT_TRUE(manager.musicAudio->isPlaying());
  EXPECT_TRUE(manager.audioSources[0]->isPlaying());
}

TEST_F(AudioManagerTest, SoundOffPlaysNothingAndKeepsTheMusicType) {
  AudioManager& manager = Start();
  manager.PlayMusic(BgMusicType::Rumble, true);
  manager.SetIsMusicOn(false);
  manager.StopMusic();
  // Drops the events of the setup, so that the list below can be empty only if the three calls did
  // nothing.
  audio->recorder()->ClearEvents();

  manager.PlayMusic(BgMusicType::MainMenu, true);
  manager.PlayAudioClip(ClipType::coin, false);
  manager.PlayButtonClick();
  EXPECT_TRUE(events().empty());
  // The refused PlayMusic leaves the type at Rumble instead of the MainMenu it was asked for.
  EXPECT_EQ(manager.musicType, BgMusicType::Rumble);

  // Switched on again the way the settings screen does it.
  manager.SetIsMusicOn(true);
  manager.PlayMusic(BgMusicType::MainMenu, true);
  EXPECT_EQ(manager.musicType, BgMusicType::MainMenu);
  EXPECT_TRUE(manager.musicAudio->isPlaying());
}

TEST_F(AudioManagerTest, FourthEffectIsDroppedAndAFinishedPlayerIsReused) {
  AudioManager& manager = Start();
  manager.PlayAudioClip(ClipType::coin, false);  // 0.3 s
  manager.PlayAudioClip(ClipType::win, false);   // 2 s
  manager.PlayAudioClip(ClipType::spin, true);
  manager.PlayAudioClip(ClipType::win, false);   // every player busy
  // kTable allows three players, so the second win is dropped: it is not queued and cuts nothing
  // off.
  EXPECT_EQ(Played(), (std::vector<std::string>{"coin", "win", "spin"}));
  ASSERT_EQ(manager.audioSources.size(), 3u);

  RunSeconds(0.5);  // the coin is over
  // After 0.5 s the 0.3 s coin has ended, the 2 s win plays on and spin loops, which leaves just
  // the first player free.
  engine::AudioSource* free = manager.audioSources[0].get();
  EXPECT_EQ(manager.GetAudio(), free);
  manager.PlayAudioClip(ClipType::click, false);
  EXPECT_EQ(manager.audioSources.size(), 3u) << "no player is created once one is free";
  EXPECT_EQ(Played().back(), "click");
  // The clip is set on the player even for a sound that does not loop, which shows that the freed
  // player took the click.
  EXPECT_EQ(free->clip(), manager.GetClip(ClipType::click).clip);
  EXPECT_TRUE(free->isPlaying());
}

TEST_F(AudioManagerTest, LoopingClipIsThePlayersOwnAndTheRestAreOneShots) {
  AudioManager& manager = Start();
  manager.PlayAudioClip(ClipType::spin, true);
  // Kept as a copy, because later events can grow the vector and move the one that LastOf refers
  // to.
  const AudioEvent spin = LastOf(Kind::Play);
  EXPECT_EQ(spin.clip, "spin");
  EXPECT_TRUE(spin.loop);
  EXPECT_FALSE(spin.oneShot);
  EXPECT_FLOAT_EQ(spin.volume, 0.6f);

  manager.PlayAudioClip(ClipType::coin, false);
  const AudioEvent coin = LastOf(Kind::Play);
  EXPECT_EQ(coin.clip, "coin");
  EXPECT_TRUE(coin.oneShot);
  EXPECT_FLOAT_EQ(coin.volume, 0.7f);

  RunSeconds(3);
  EXPECT_TRUE(manager.audioSources[0]->isPlaying()) << "spin loops until stopped";
  EXPECT_FALSE(manager.audioSources[1]->isPlaying());
}

TEST_F(AudioManagerTest, StopAudioOfATypeStopsOnlyThatClip) {
  AudioManager& manager = Start();
  manager.PlayAudioClip(ClipType::spin, true);
  manager.PlayAudioClip(ClipType::win, false);
  manager.StopAudio(ClipType::spin);
  // Players stand in the order they were created, so spin has index 0 and win index 1.
  EXPECT_FALSE(manager.audioSources[0]->isPlaying());
  EXPECT_TRUE(manager.audioSources[1]->isPlaying());
  EXPECT_EQ(LastOf(Kind::Stop).clip, "spin");

  // Spin starts again so that the call without a type has two different sounds to stop.
  manager.PlayAudioClip(ClipType::spin, true);
  manager.StopAudio();
  for (const auto& source : manager.audioSources) EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioManagerTest, TypeMissingFromTheTablePlaysTheFirstRow) {
  AudioManager& manager = Start();
  EXPECT_EQ(manager.GetClip(ClipType::bell).type, ClipType::click);
  EXPECT_EQ(manager.GetClip(ClipType::coin).type, ClipType::coin);
  // The fallback takes the first row whole, so bell gets the volume 0.5 of click along with its
  // clip.
  manager.PlayAudioClip(ClipType::bell, false);
  EXPECT_EQ(LastOf(Kind::Play).clip, "click");
  EXPECT_FLOAT_EQ(LastOf(Kind::Play).volume, 0.5f);
}

TEST_F(AudioManagerTest, PlayMusicTakesItsRowAndStopMusicOnlyPauses) {
  AudioManager& manager = Start();
  manager.PlayMusic(BgMusicType::Online, true);
  EXPECT_EQ(manager.musicType, BgMusicType::Online);
  const AudioEvent online = LastOf(Kind::MusicPlay);
  EXPECT_EQ(online.clip, "m2");
  EXPECT_TRUE(online.loop);
  EXPECT_FLOAT_EQ(online.volume, 0.3f);

  manager.PlayMusic(BgMusicType::TwoPlayer, false);
  EXPECT_EQ(manager.musicType, BgMusicType::TwoPlayer);
  EXPECT_EQ(LastOf(Kind::MusicPlay).clip, "m4");
  EXPECT_FALSE(LastOf(Kind::MusicPlay).loop);

  manager.StopMusic();
  EXPECT_FALSE(manager.musicAudio->isPlaying());
  EXPECT_EQ(events().back().kind, Kind::MusicPause);
  // Pausing keeps the clip in place: row 4 of listMusic is TwoPlayer, whose clip is m4.
  EXPECT_EQ(manager.musicAudio->clip(), manager.listMusic[4].clip);
  EXPECT_EQ(manager.musicType, BgMusicType::TwoPlayer);
}

TEST_F(AudioManagerTest, ANewManagerTakesOverWithNoPlayersAndNoMusic) {
  AudioManager& first = Start();
  first.PlayMusic(BgMusicType::MainMenu, true);
  first.PlayButtonClick();
  // ins moves on to the newcomer, which inherits neither the running music nor the click player of
  // the first manager.
  AudioManager& second = Start();
  EXPECT_EQ(AudioManager::ins.get(), &second);
  EXPECT_EQ(second.musicType, BgMusicType::None);
  EXPECT_TRUE(second.audioSources.empty());
}

}  // namespace

// A hit plays its row at a share of the row's volume, and a row with a least interval plays at
// most once in that much real time: a burst of hits is one thud, the next comes after the gap.
TEST_F(AudioManagerTest, AHitIsAsLoudAsItIsHardAndComesAtMostOnceInItsInterval) {
  AudioManager& manager = Start();
  // A float in place of the bool is the strength of the hit: 0.8 of the row times 0.5 gives 0.4.
  manager.PlayAudioClip(ClipType::thud, 0.5f);
  EXPECT_FLOAT_EQ(LastOf(Kind::Play).volume, 0.4f);
  manager.PlayAudioClip(ClipType::thud, 1.0f);
  manager.PlayAudioClip(ClipType::thud, 3.0f);
  EXPECT_EQ(Played().size(), 1u) << "within 0.25 s of the first";
  // 0.2 s is still inside the interval of 0.25 s, and the 0.1 s further down makes 0.3 s since the
  // first thud. The refused thuds do not restart the interval: counted from the one at 0.2 s, the
  // last would still be too early.
  RunSeconds(0.2);
  manager.PlayAudioClip(ClipType::thud, 1.0f);
  EXPECT_EQ(Played().size(), 1u);
  RunSeconds(0.1);
  // The strength is held at 1, so 3.0 gives 0.8 and not 2.4.
  manager.PlayAudioClip(ClipType::thud, 3.0f);
  ASSERT_EQ(Played().size(), 2u);
  EXPECT_FLOAT_EQ(LastOf(Kind::Play).volume, 0.8f) << "never louder than the row";
  // Rows without an interval are not held back.
  manager.PlayAudioClip(ClipType::coin, false);
  manager.PlayAudioClip(ClipType::coin, false);
  // Two thuds and two coins. The first thud's clip lasts 0.1 s and is over by now, so the second
  // thud and both coins fit into the three players.
  EXPECT_EQ(Played().size(), 4u);
}
