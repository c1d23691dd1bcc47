#pragma once
#include <string>

namespace engine {
class Scene;
}
class GameManager;

// Start-up of the profile the way the game does it: reads profile.json and the catalogs from
// `contentDataDirectory`, sets the scrambling key, creates the "GameManager" object with its
// catalogs and key, and runs its OnStart (which loads or creates the profile).
// The scene must already offer the engine::PreferenceStore, engine::Device and engine::Random
// services. A broken content file throws CatalogsError: the caller prints it and stops.
GameManager& BuildProfileService(engine::Scene& scene, const std::string& contentDataDirectory);
