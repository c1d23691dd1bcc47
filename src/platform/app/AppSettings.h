#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ads/HouseAdTexts.h"

namespace engine {

// How the app runs: chosen on the command line.
struct AppSettings {
  bool headless = false;                // no window: fixed frame time, as fast as the CPU allows
  bool developmentPlatform = false;     // the desktop development platform (--dev)
  bool offline = false;                 // the device reports no network at all (--offline)
  std::optional<uint64_t> seed;         // one seed for every random draw (--seed N)
  std::filesystem::path dataDirectory;  // empty: the per-user data folder (--data-dir DIR)
  std::filesystem::path artDirectory;   // where sprites are loaded from
  std::filesystem::path rasterizedArtDirectory;  // that art rasterized at build time (read only)
  std::filesystem::path soundDirectory; // where sound clips are loaded from
  std::filesystem::path screenDirectory;  // where screen files are read from
  // Settings of this machine, not of the player: the window's place, pad mappings. Empty keeps
  // none (tests); the profile stays in dataDirectory.
  std::filesystem::path configDirectory;
  int maxFrames = -1;                   // stop after this many frames (--frames N); -1 runs on
  std::string finalScreenshot;          // written after the last frame (--screenshot PATH)
  // Headless, and for a scripted walk in a window too, every frame lasts this much game time, so
  // a walk plays out the same wherever it runs; otherwise a window's frames take real time.
  double fixedFrameSeconds = 1.0 / 60;
  bool fixedFrameTime = false;
  // The game's words the engine shows on its behalf.
  std::string windowTitle;
  HouseAdTexts houseAdTexts;
};

}  // namespace engine
