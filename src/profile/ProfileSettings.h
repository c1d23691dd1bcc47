#pragma once
#include <string>

#include "persistence/EncryptHelper.h"

// The profile's settings from content/data/profile.json.
struct ProfileSettings {
  std::string scramblingKey = EncryptHelper::defaultKey;  // six ASCII characters
  // Preference entries marking the profile's and the screen root's completed first run; they
  // must differ (the profile writes its own before the screens look). The sound service keeps
  // its own marker in audio.json.
  std::string gameManagerKey = "Profile Created";
  std::string uiKey = "Name Confirmed";
};
