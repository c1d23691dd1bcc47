#pragma once
#include <filesystem>

namespace engine {
class Scene;
}
class AudioManager;

// Start-up of the sound service the way the game does it: reads audio.json from
// `contentDataDirectory`, creates the "AudioManager" object with its tables and music player,
// and runs its OnStart. The scene must offer engine::PreferenceStore, and engine::AudioSystem
// for sound to be heard. A broken audio.json throws AudioDataError: the caller prints it and stops.
AudioManager& BuildAudioService(engine::Scene& scene, const std::filesystem::path& contentDataDirectory);
