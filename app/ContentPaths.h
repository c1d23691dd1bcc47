#pragma once
#include <string>

#include "platform/app/AppSettings.h"

// Points the app at the content of this checkout: art and generated sounds.
void ApplyContentPaths(engine::AppSettings& settings);
// The catalogs and tuning files (content/data).
std::string ContentDataDirectory();
