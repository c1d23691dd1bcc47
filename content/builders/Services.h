#pragma once
#include <string>

namespace engine {
class Scene;
}
class GameManager;

// The profile object of the game scene: reads profile.json and the catalogs from
// `contentDataDirectory`, sets the scrambling key and creates the "GameManager" object with its
// catalogs and key. It does not start it: the scene's Init runs its OnStart (which loads or
// creates the profile) in the services' fixed order.
// The scene must already offer the engine::PreferenceStore, engine::Device and engine::ProfileRandom
// services. A broken content file throws engine::ContentError: the caller prints it and stops.
GameManager& CreateProfileService(engine::Scene& scene, const std::string& contentDataDirectory);
