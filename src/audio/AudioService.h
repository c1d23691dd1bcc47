#pragma once
#include <filesystem>

namespace engine {
class Scene;
}
class AudioManager;

// The sound service object of the game scene: reads audio.json from `contentDataDirectory` and
// creates the "AudioManager" object with its tables and music player. The scene's Init runs its
// OnStart in the services' fixed order. The scene must offer engine::PreferenceStore, and engine::AudioSystem
// for sound to be heard. A broken audio.json throws engine::ContentError: the caller prints it and stops.
AudioManager& CreateAudioService(engine::Scene& scene, const std::filesystem::path& contentDataDirectory);
