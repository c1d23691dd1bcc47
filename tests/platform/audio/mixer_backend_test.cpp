/*
 * Runs the audio system on SDL's mixer and also covers the fallback for when no device opens. Each
 * test picks an SDL driver through AudioDriver, writes its clips to a temporary directory, points
 * the settings there and adds the system made by CreateMixer to a scene. recorder() tells which
 * backend came out of it: null with the mixer, set with the silent fallback. Sources and music
 * players are then driven as in a game, and their isPlaying() is checked after each step.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "OggFixture.h"
#include "WavFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// SDL's audio driver for the length of a test; "dummy" mixes in silence on any machine.
class AudioDriver {
 public:
  // SDL looks at the hint when it opens audio, so this object must exist before CreateMixer is
  // called. Declared first in a test, it is also destroyed last, after the scene and its audio
  // system.
  explicit AudioDriver(const char* name) { SDL_SetHint(SDL_HINT_AUDIODRIVER, name); }
  ~AudioDriver() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST(MixerBackendTest, OpensAndPlaysEffectsAndMusic) {
  const AudioDriver silentDevice("dummy");
  testing_support::TemporaryDirectory dir;
  audio_fixture::WriteWav(dir / "tone.wav", 1.0);
  Scene scene;
  AudioSettings settings;
  settings.clipDirectory = dir.path();
  AudioSystem& audio = scene.AddSystem(AudioSystem::CreateMixer(scene, settings));
  // An ASSERT, because on the silent fallback the checks below could pass without the mixer having
  // played anything.
  ASSERT_EQ(audio.recorder(), nullptr) << "the mixer did not open";

  const AudioClip& tone = audio.Clip("tone");
  ASSERT_FALSE(tone.silent());
  EXPECT_NEAR(tone.length(), 1.0, 1e-9);

  Object& speaker = scene.CreateObject("speaker");
  AudioSource& source = speaker.AddComponent<AudioSource>();
  source.SetClip(&tone);
  // A looping clip cannot run out during the checks, so the states below depend on the calls
  // alone.
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot(tone, 0.5f);
  EXPECT_TRUE(source.isPlaying());
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  MusicPlayer& music = speaker.AddComponent<MusicPlayer>();
  music.SetClip(&tone);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  music.Pause();
  EXPECT_FALSE(music.isPlaying()) << "paused music must not read as playing";
  music.UnPause();
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST(MixerBackendTest, MusicStreamsFromItsOggFileAndPlaysAsAnEffectToo) {
  const AudioDriver silentDevice("dummy");
  testing_support::TemporaryDirectory dir;
  Files::WriteAtomic(dir / "tune.ogg", audio_fixture::GameMusic());
  Scene scene;
  AudioSettings settings;
  settings.clipDirectory = dir.path();
  AudioSystem& audio = scene.AddSystem(AudioSystem::CreateMixer(scene, settings));
  ASSERT_EQ(audio.recorder(), nullptr) << "the mixer did not open";
  const AudioClip& tune = audio.Clip("tune");
  ASSERT_FALSE(tune.silent());
  EXPECT_DOUBLE_EQ(tune.length(), audio_fixture::kGameMusicSeconds);

  Object& speaker = scene.CreateObject("speaker");
  MusicPlayer& music = speaker.AddComponent<MusicPlayer>();
  music.SetClip(&tune);
  // The capture covers both ways of playing the file, as music and as an effect, so a complaint
  // from either fails the test.
  testing::internal::CaptureStderr();
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  // The music is still running here: the same clip can sound on a channel while it is being
  // streamed.
  AudioSource& source = speaker.AddComponent<AudioSource>();
  source.SetClip(&tune);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Without a sound device the game runs silent at once, and keeps no record of what it did not
// play however long it runs; the voices still end when their clips would have.
TEST(MixerBackendTest, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
  // SDL has no driver of this name, so opening the device fails on a machine with sound as well.
  const AudioDriver noDevice("no such driver");
  testing_support::TemporaryDirectory dir;
  audio_fixture::WriteWav(dir / "tone.wav", 0.5);
  Scene scene;
  AudioSettings settings;
  settings.clipDirectory = dir.path();
  testing::internal::CaptureStderr();
  AudioSystem& audio = scene.AddSystem(AudioSystem::CreateMixer(scene, settings));
  const std::string said = testing::internal::GetCapturedStderr();
  // One line break means one message, and rfind with position 0 checks that the text starts with
  // the given words.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.rfind("audio: no sound device", 0), 0u) << said;
  ASSERT_NE(audio.recorder(), nullptr);

  AudioSource& source = scene.CreateObject("speaker").AddComponent<AudioSource>();
  source.SetClip(&audio.Clip("tone"));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // 40 frames are 0.67 s, past the 0.5 s of the tone, so the voice must end by the scene's clock
  // though nothing was heard.
  for (int i = 0; i < 40; ++i) scene.RunFrame(1.0 / 60);
  EXPECT_FALSE(source.isPlaying());
  // A recorder exists, yet it holds nothing even after Play: the fallback follows voices without
  // keeping requests.
  EXPECT_TRUE(audio.recorder()->events().empty());
}

}  // namespace
}  // namespace engine
