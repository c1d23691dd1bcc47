#pragma once
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>

#include "platform/io/ContentError.h"
#include "platform/io/TemporaryDirectory.h"

namespace engine {
class Application;
}

// A simulation steps the game's fixed frames, this many a second of game time.
inline constexpr int kSimulationFramesPerSecond = 60;
// What follows a decided match (its result a second or two later, then the interstitial and
// the menu) takes far less than this.
inline constexpr int kResultLimitFrames = 10 * kSimulationFramesPerSecond;

// The real game booted headless for a simulation, on a profile of its own in a temporary folder
// that goes with it (the player's is not touched): the arenas with their floors, the pair
// template, the match controller and the screens it calls (built, never drawn).
class SimulationGame {
 public:
  // Throws engine::ContentError for broken content.
  SimulationGame(uint64_t seed, const std::string& dataDirectory);
  ~SimulationGame();
  SimulationGame(const SimulationGame&) = delete;
  SimulationGame& operator=(const SimulationGame&) = delete;

  engine::Application& app() { return *app_; }
  void RunFrames(int count);

 private:
  engine::TemporaryDirectory profile_;  // outlives the app, whose profile writes into it
  std::unique_ptr<engine::Application> app_;
};

// A simulation of one mode (built, like SimulationGame, from a seed and the content folder), or
// nothing when broken content stops its game, said on stderr.
template <class Simulation>
std::unique_ptr<Simulation> BootOrReport(uint64_t seed, const std::string& dataDirectory) {
  try {
    return std::make_unique<Simulation>(seed, dataDirectory);
  } catch (const engine::ContentError& e) {
    std::cerr << "kickpals: " << e.what() << "\n";
    return nullptr;
  }
}
