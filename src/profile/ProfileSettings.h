#pragma once
#include <string>

#include "persistence/EncryptHelper.h"

// The profile's settings from content/data/profile.json.
struct ProfileSettings {
  std::string scramblingKey = EncryptHelper::defaultKey;  // six ASCII characters
  // Preference entries marking each service's completed first run; the screen root's must
  // differ from the profile's (the profile writes its own before the screens look).
  std::string gameManagerKey = "Profile Created";
  std::string audioManagerKey = "Sound Set Up";
  std::string uiKey = "Name Confirmed";
};
