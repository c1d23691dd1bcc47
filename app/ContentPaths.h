#pragma once
#include "platform/app/AppSettings.h"

// Points the app at the content of this checkout: art and generated sounds.
void ApplyContentPaths(engine::AppSettings& settings);
