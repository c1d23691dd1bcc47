/*
 * Loads the sound table before creating the object, so a file that fails to read leaves no
 * half-built manager in the scene.
 */
#include "audio/AudioService.h"

#include "audio/AudioData.h"
#include "audio/AudioManager.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

AudioManager& CreateAudioService(engine::Scene& scene, const std::filesystem::path& contentDataDirectory) {
  const AudioData data = AudioData::Load(contentDataDirectory / "audio.json");
  AudioManager& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
  data.ApplyTo(manager);
  return manager;
}
