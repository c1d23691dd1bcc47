/*
 * Damages the shipped settings one edit at a time and checks that loading then stops with an error
 * naming the file, the path and the rule. A table pairs each edit with the start of the message it
 * must cause, and the first test runs every row against a scratch copy of the data folder, so the
 * shipped files are not written to. Because the edits start from shipped content, a change to that
 * content can make a row harmless and fail the test. The second test loads the shipped files
 * unchanged and checks a few of their values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "builders/RumbleTuning.h"
#include "builders/arenas/ArenaCatalog.h"
#include "builders/fighters/FighterTuning.h"
#include "support/TemporaryDirectory.h"

using engine::Json;

namespace {

// Each row damages a single file, so the error can be traced to that edit. Some rows lean on
// shipped values: maxTimeShot = 0.2 breaks its rule only while the shipped minTimeShoot is above
// 0.2, and erasing teamColours[5] leaves too few only while exactly six are shipped.
struct BrokenValue {
  const char* file;
  // Edits the parsed file in place: it may replace a value, erase a key or add an unknown one. The
  // 1e39 used in some rows fits a double but exceeds the largest float, about 3.4e38.
  std::function<void(Json&)> breakIt;
  const char* message;  // the whole message starts with this
};

// Each value that would stop the physics engine or leave every rally a stalemate.
const BrokenValue kBroken[] = {
    {"fighters.json", [](Json& j) { j["leg"]["length"] = 0; }, "fighters.json, leg.length: must be a number from 0.02 to 10, not 0"},
    {"fighters.json", [](Json& j) { j["head"]["radius"] = 0; }, "fighters.json, head.radius: must be a number from 0.02"},
    {"fighters.json", [](Json& j) { j["foot"]["density"] = -5; }, "fighters.json, foot.density: must be a number from 0.1"},
    {"fighters.json", [](Json& j) { j["foot"]["offset"][0] = 1e39; }, "fighters.json, foot.offset[0]: must be a number from -10 to 10"},
    {"fighters.json", [](Json& j) { j["head"]["bounciness"] = 2; }, "fighters.json, head.bounciness: must be a number from 0 to 1"},
    {"fighters.json", [](Json& j) { j["force"] = {0, 1e9}; }, "fighters.json, force[1]: must be a number from -100000 to 100000"},
    {"fighters.json", [](Json& j) { j["force"] = {2500, 0}; }, "fighters.json, force: needs an upward part"},
    {"fighters.json", [](Json& j) { j["maxTimeShot"] = 0.2; }, "fighters.json, maxTimeShot: must not be below minTimeShoot"},
    {"fighters.json", [](Json& j) { j["minTimeShoot"] = 0; }, "fighters.json, minTimeShoot: must be a number from 0.01 to 60"},
    {"fighters.json", [](Json& j) { j["pairDistance"] = "far"; }, "fighters.json, pairDistance: must be a number"},
    {"fighters.json", [](Json& j) { j.erase("markerHeight"); }, "fighters.json: needs \"markerHeight\""},
    {"fighters.json", [](Json& j) { j["markerSeconds"] = 0; }, "fighters.json, markerSeconds: must be a number from 0.01 to 60"},
    {"arenas.json", [](Json& j) { j["arenas"][2]["variants"][1]["floorWidth"] = 0; },
     "arenas.json, arenas[2].variants[1].floorWidth: must be a number from 2 to 100, not 0"},
    {"arenas.json", [](Json& j) { j["arenas"][0]["variants"][1]["pieces"][0]["x"] = 1e39; },
     "arenas.json, arenas[0].variants[1].pieces[0].x: must be a number from -5 to 5"},
    {"arenas.json", [](Json& j) { j["arenas"][0]["variants"][2]["pieces"][0]["y"] = 40; },
     "arenas.json, arenas[0].variants[2].pieces[0].y: must be a number from 0 to 12"},
    {"arenas.json", [](Json& j) { j["arenas"][1]["variants"][0]["pieces"] = {{{"piece", "spike"}, {"x", 0}, {"y", 0}}}; },
     "arenas.json, arenas[1].variants[0].pieces[0].piece: must be one of bump, platform, not \"spike\""},
    {"arenas.json", [](Json& j) { j["oneForAllDividers"][0] = -7; }, "arenas.json, oneForAllDividers[0]: must be a number from -6 to 6"},
    {"arenas.json", [](Json& j) { j["oneForAllView"]["orthographicSize"] = 0; }, "arenas.json, oneForAllView.orthographicSize: must be a number from 1 to 100, not 0"},
    {"arenas.json", [](Json& j) { j["wallHeight"] = 0; }, "arenas.json, wallHeight: must be a number from 1 to 100"},
    {"arenas.json", [](Json& j) { j["floorBounciness"] = -1; }, "arenas.json, floorBounciness: must be a number from 0 to 1"},
    // Pictures resting above the floor's top would leave a bare strip between the two.
    {"arenas.json", [](Json& j) { j["backdropGround"] = 0.5; }, "arenas.json, backdropGround: must be a number from -10 to 0"},
    {"arenas.json", [](Json& j) { j["earthDepth"] = 0; }, "arenas.json, earthDepth: must be a number from 1 to 1000"},
    {"arenas.json", [](Json& j) { j["arenas"][3]["variants"] = Json::array(); }, "arenas.json, arenas[3].variants: needs at least 1 entry"},
    {"arenas.json", [](Json& j) { j["arenas"] = Json::array(); }, "arenas.json, arenas: needs the 7 arenas of the map catalog"},
    {"arenas.json", [](Json& j) { j["arenas"].erase(6); }, "arenas.json, arenas: needs the 7 arenas of the map catalog, in its order; found 6"},
    // A rumble's places outside its floor, a rhythm that cannot be drawn, a team without a colour.
    {"rumble_match.json", [](Json& j) { j["startSpan"] = 20; }, "rumble_match.json, startSpan: must be a number from 0 to 10"},
    {"rumble_match.json", [](Json& j) { j["maxKickWait"] = 0.5; }, "rumble_match.json, maxKickWait: must not be below minKickWait"},
    {"rumble_match.json", [](Json& j) { j["maxHeatedKickWait"] = 0.1; },
     "rumble_match.json, maxHeatedKickWait: must not be below minHeatedKickWait"},
    {"rumble_match.json", [](Json& j) { j["teamColours"].erase(5); }, "rumble_match.json, teamColours: needs at least 6 entries"},
    {"rumble_match.json", [](Json& j) { j["teamColours"][2] = "red"; }, "rumble_match.json, teamColours[2]: must be a colour"},
    {"rumble_match.json", [](Json& j) { j["startSpaceing"] = 3; }, "rumble_match.json, startSpaceing: is not a known setting"},
};

TEST(TuningTest, AValueOutsideItsRangeStopsTheGameNamingTheFileThePathAndTheRule) {
  testing_support::TemporaryDirectory dir;
  for (const BrokenValue& c : kBroken) {
    // All rows share one folder, so overwriting restores the file the previous row damaged;
    // without that option the second pass would fail on existing files. The recursive option is
    // needed as well, because with only the other one set std::filesystem::copy does nothing for a
    // directory.
    std::filesystem::copy(KP_CONTENT_DIR "/data", dir.path(), std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    Json json = engine::ReadJsonFile(dir / c.file);
    c.breakIt(json);
    // The edit has to go back to disk because the loaders take a folder, not parsed JSON.
    engine::Files::WriteAtomic(dir / c.file, engine::ToPrettyJson(json));
    // Stays empty if no loader throws, and the prefix check below then fails.
    std::string message;
    try {
      // The first loader to throw ends the block, so a rumble_match.json row gets its message only
      // if the other two loaders accept their untouched files.
      FighterTuning::Load(dir.path().string());
      ArenaCatalog::Load(dir.path().string());
      LoadRumbleSettings(dir.path().string());
    } catch (const engine::ContentError& e) {
      message = e.what();
    }
    // Searching backwards from position 0 can match only at the very start, so the result is 0 for
    // a prefix and npos otherwise. EXPECT lets the remaining rows run after a mismatch.
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << "expected \"" << c.message << "\"\n     got \"" << message << "\"";
  }
}

TEST(TuningTest, TheShippedValuesLoad) {
  const FighterTuning t = FighterTuning::Load(KP_CONTENT_DIR "/data");
  EXPECT_FLOAT_EQ(t.headRadius, 0.5f);
  // Equal bounds are allowed; they make the wait fixed instead of random.
  EXPECT_LE(t.minTimeShoot, t.maxTimeShot);
  EXPECT_EQ(ArenaCatalog::Load(KP_CONTENT_DIR "/data").arenas.size(), 7u);
}

}  // namespace
