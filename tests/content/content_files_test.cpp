// Every content file the game reads, checked against every object in it: a member no rule reads
// (a typo, a leftover) stops the start naming the file, the member and what it likely meant,
// and a byte-order mark at the start is taken the same way by each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "audio/AudioData.h"
#include "builders/Catalogs.h"
#include "builders/arenas/ArenaCatalog.h"
#include "builders/fighters/FighterTuning.h"
#include "platform/io/ContentReader.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"

namespace {

using engine::ContentError;
using engine::ContentReader;
using engine::Json;

struct ContentFile {
  std::string name;
  std::function<void(const ContentReader&)> load;
};

std::vector<ContentFile> GameContentFiles() {
  std::vector<ContentFile> files;
  for (const std::string& name : CatalogFileNames())
    files.push_back({name, [](const ContentReader& file) {
                       GameCatalogs catalogs;
                       ReadCatalogFile(file, catalogs);
                     }});
  files.push_back({"profile.json", [](const ContentReader& file) { ReadProfileSettings(file); }});
  files.push_back({"fighters.json", [](const ContentReader& file) { FighterTuning::Read(file); }});
  files.push_back({"arenas.json", [](const ContentReader& file) { ArenaCatalog::Read(file); }});
  files.push_back({"audio.json", [](const ContentReader& file) { AudioData::Read(file); }});
  return files;
}

std::string Shipped(const std::string& name) { return engine::Files::ReadAll(std::string(KP_CONTENT_DIR) + "/data/" + name); }

// The message `file` loaded from `text` fails with, or "" when it loads.
std::string FailureOf(const ContentFile& file, const std::string& text) {
  try {
    file.load(ContentReader(file.name, text));
    return "";
  } catch (const ContentError& e) {
    return e.what();
  }
}

// Every object of `json` with the path messages name it by ("" for the root, "leg", "rows[2]").
void ForEachObject(Json& json, const std::string& path, const std::function<void(Json&, const std::string&)>& visit) {
  if (json.is_object()) {
    visit(json, path);
    for (auto it = json.begin(); it != json.end(); ++it)
      ForEachObject(it.value(), path.empty() ? it.key() : path + "." + it.key(), visit);
  } else if (json.is_array()) {
    for (size_t i = 0; i < json.size(); ++i) ForEachObject(json[i], path + "[" + std::to_string(i) + "]", visit);
  }
}

TEST(ContentFilesTest, TheShippedFilesLoad) {
  for (const ContentFile& file : GameContentFiles()) EXPECT_EQ(FailureOf(file, Shipped(file.name)), "") << file.name;
}

TEST(ContentFilesTest, AMemberAddedToAnyObjectOfAnyFileIsRefusedWhereItStands) {
  for (const ContentFile& file : GameContentFiles()) {
    Json shipped = engine::ParseJson(Shipped(file.name));
    std::vector<std::string> paths;
    ForEachObject(shipped, "", [&](Json&, const std::string& path) { paths.push_back(path); });
    for (size_t at = 0; at < paths.size(); ++at) {
      Json changed = engine::ParseJson(Shipped(file.name));
      size_t object = 0;
      ForEachObject(changed, "", [&](Json& o, const std::string&) {
        if (object++ == at) o["zzNote"] = 1;
      });
      const std::string member = paths[at].empty() ? "zzNote" : paths[at] + ".zzNote";
      const std::string expected = file.name + ", " + member + ": is not a known setting here";
      EXPECT_EQ(FailureOf(file, changed.dump()).rfind(expected, 0), 0u) << expected;
    }
  }
}

// A member spelt wrong is refused naming the spelling, and what it meant where that is plain.
TEST(ContentFilesTest, AMisspeltMemberIsNamedWithTheOneItMeant) {
  struct Case {
    const char* file;
    std::function<void(Json&)> misspell;
    const char* message;
  };
  const Case cases[] = {
      {"fighters.json", [](Json& j) { j["leg"]["lenght"] = 0.5; }, "fighters.json, leg.lenght: is not a known setting here; did you mean \"length\"?"},
      {"fighters.json", [](Json& j) {
         j["leg"]["lenght"] = j["leg"]["length"];
         j["leg"].erase("length");
       }, "fighters.json, leg: needs \"length\" (found \"lenght\")"},
      {"missions.json", [](Json& j) { j["missionData"][2]["coinRewrad"] = 5; },
       "missions.json, missionData[2].coinRewrad: is not a known setting here; did you mean \"coinReward\"?"},
      {"audio.json", [](Json& j) { j["music"][0]["volume"] = 1; },
       "audio.json, music[0].volume: is not a known setting here; did you mean \"volumn\"?"},
      {"characters.json", [](Json& j) { j["characterdata"] = Json::array(); },
       "characters.json, characterdata: is not a known setting here; did you mean \"characterData\"?"},
  };
  for (const Case& c : cases) {
    for (const ContentFile& file : GameContentFiles()) {
      if (file.name != c.file) continue;
      Json json = engine::ParseJson(Shipped(file.name));
      c.misspell(json);
      EXPECT_EQ(FailureOf(file, json.dump()), c.message);
    }
  }
}

// Editors that mark a file as UTF-8 put the mark first: every content file takes it.
TEST(ContentFilesTest, AByteOrderMarkAtTheStartIsTakenByEveryFile) {
  for (const ContentFile& file : GameContentFiles())
    EXPECT_EQ(FailureOf(file, "\xEF\xBB\xBF" + Shipped(file.name)), "") << file.name;
}

}  // namespace
