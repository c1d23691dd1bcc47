#include <gtest/gtest.h>

#include <algorithm>

#include "WavFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Runs on machines without a sound card too: the mixer then opens SDL's silent driver.
TEST(MixerBackendTest, OpensAndPlaysEffectsAndMusic) {
  testing_support::TemporaryDirectory dir;
  audio_fixture::WriteWav(dir / "tone.wav", 1.0);
  Scene scene;
  AudioSettings settings;
  settings.clipDirectory = dir.path();
  testing::internal::CaptureStderr();
  AudioSystem& audio = scene.AddSystem(AudioSystem::CreateMixer(scene, settings));
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(audio.recorder(), nullptr) << "the mixer did not open, not even with the dummy driver";
  // Without a sound card: our one line, none of the sound libraries' own.
  EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_TRUE(said.empty() || said.rfind("audio: ", 0) == 0) << said;

  const AudioClip& tone = audio.Clip("tone");
  ASSERT_FALSE(tone.silent());
  EXPECT_NEAR(tone.length(), 1.0, 1e-9);

  Object& speaker = scene.CreateObject("speaker");
  AudioSource& source = speaker.AddComponent<AudioSource>();
  source.SetClip(&tone);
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

}  // namespace
}  // namespace engine
