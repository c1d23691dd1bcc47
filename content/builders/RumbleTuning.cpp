/*
 * Turns rumble_match.json into RumbleSettings, checking values as they are read, so a caller gets
 * either a complete set or an exception. The load function only adds the path and the reader; the
 * read function does the work on whatever reader it is given.
 */
#include "builders/RumbleTuning.h"

#include <filesystem>
#include <string>

#include "builders/Catalogs.h"

using engine::ContentNode;
using engine::NumberRange;

RumbleSettings ReadRumbleSettings(const engine::ContentReader& file) {
  const ContentNode root = file.root();
  root.AllowOnly({"startSpan", "startSpacing", "minKickWait", "maxKickWait", "heatUpSeconds", "minHeatedKickWait",
                  "maxHeatedKickWait", "teamRing", "teamColours"});
  RumbleSettings settings;
  // The places stay inside the narrowest rumble floor.
  settings.startSpan = root.Member("startSpan").Float(NumberRange::Between(0, 10));
  settings.startSpacing = root.Member("startSpacing").Float(NumberRange::Between(0, 10));
  // Reads a pair of waits and blames the upper one when they are the wrong way round: least 2 with
  // most 1 fails at `most`, while 2 and 2 passes.
  auto waits = [&root](const char* least, const char* most, float& min, float& max) {
    const NumberRange wait = NumberRange::Between(0.01, 60);
    min = root.Member(least).Float(wait);
    const ContentNode longest = root.Member(most);
    max = longest.Float(wait);
    if (min > max) longest.Fail(std::string("must not be below ") + least);
  };
  waits("minKickWait", "maxKickWait", settings.minKickWait, settings.maxKickWait);
  settings.heatUpSeconds = root.Member("heatUpSeconds").Float(NumberRange::Between(0, 600));
  waits("minHeatedKickWait", "maxHeatedKickWait", settings.minHeatedKickWait, settings.maxHeatedKickWait);
  settings.teamRing = root.Member("teamRing").NonEmptyText();
  // The colours keep the order they have in the file.
  for (const ContentNode& colour : root.Member("teamColours").Items(CatalogRules::rumbleTeams))
    settings.teamColours.push_back(colour.Colour());
  return settings;
}

RumbleSettings LoadRumbleSettings(const std::string& dataDirectory) {
  return ReadRumbleSettings(engine::ContentReader(std::filesystem::path(dataDirectory) / "rumble_match.json"));
}
