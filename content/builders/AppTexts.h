#pragma once
#include <filesystem>
#include <string>

#include "platform/ads/HouseAdTexts.h"
#include "platform/io/ContentReader.h"

namespace engine {
struct AppSettings;
}

// The game's words that the engine shows on its behalf (content/data/app.json): the window's
// title and what the house ads' cards, banner and notices say.
struct AppTexts {
  std::string windowTitle;
  engine::HouseAdTexts houseAds;

  // Throws engine::ContentError naming the file, the value's path and the rule.
  static AppTexts Load(const std::filesystem::path& file);
  static AppTexts Read(const engine::ContentReader& file);

  void ApplyTo(engine::AppSettings& settings) const;
};
