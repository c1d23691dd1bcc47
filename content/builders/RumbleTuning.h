#pragma once
#include <string>

#include "match/RumbleSettings.h"
#include "platform/io/ContentReader.h"

// content/data/rumble_match.json: where a rumble puts its teams up, the computers' rhythm there,
// and the colours of the teams. Every value has a range; one outside it, a member missing or
// unknown, throws engine::ContentError naming the file, the value and the rule.
RumbleSettings LoadRumbleSettings(const std::string& dataDirectory);
RumbleSettings ReadRumbleSettings(const engine::ContentReader& file);
