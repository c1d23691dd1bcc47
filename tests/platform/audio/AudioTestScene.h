/*
 * Gives audio tests a scene with a recording audio system and clips of known length. The
 * constructor writes the clips and then creates the system on their folder; tests advance time
 * with RunFrames and read what happened from events().
 */
#pragma once
#include <gtest/gtest.h>

#include "WavFixture.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Scene.h"
#include "support/TemporaryDirectory.h"

namespace audio_fixture {

// A scene with the recording backend and three clips on disk: "blip" 0.1 s, "short" 0.5 s,
// "long" 2 s.
class AudioTestScene : public ::testing::Test {
 protected:
  explicit AudioTestScene(int channels = 16) {
    WriteWav(dir / "blip.wav", 0.1);
    WriteWav(dir / "short.wav", 0.5);
    WriteWav(dir / "long.wav", 2.0);
    engine::AudioSettings settings;
    settings.clipDirectory = dir.path();
    settings.channels = channels;
    audio = &scene.AddSystem(engine::AudioSystem::CreateRecorder(scene, settings));
  }

  void RunFrames(int frames) {
    // Sixty frames make one second, so "short" lasts 30 frames and "blip" 6.
    for (int i = 0; i < frames; ++i) scene.RunFrame(1.0 / 60);
  }
  const engine::AudioClip& Clip(const char* name) { return audio->Clip(name); }
  const std::vector<engine::AudioEvent>& events() const { return audio->recorder()->events(); }

  // Declared before scene, so the clip folder is removed only after the scene is gone.
  testing_support::TemporaryDirectory dir;
  engine::Scene scene;
  engine::AudioSystem* audio = nullptr;
};

}  // namespace audio_fixture
