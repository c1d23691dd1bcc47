#include "audio/AudioData.h"

#include <gtest/gtest.h>

#include <functional>

#include "audio/AudioDataError.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "support/TemporaryDirectory.h"

namespace {

const std::filesystem::path kGameTable = std::filesystem::path(KP_CONTENT_DIR) / "data" / "audio.json";

TEST(AudioDataTest, GameTableCoversEveryEffectAndMusicWithGeneratedSounds) {
  const AudioData data = AudioData::Load(kGameTable);
  EXPECT_FALSE(data.key.empty());
  EXPECT_GE(data.maxAudioSource, 3);
  for (int type = 0; type <= int(ClipType::spin); ++type) {
    int rows = 0;
    for (const auto& row : data.clips) rows += int(row.type) == type;
    EXPECT_EQ(rows, 1) << "clip type " << type;
  }
  ASSERT_EQ(data.music.size(), 6u);
  const auto sounds = std::filesystem::path(KP_GENERATED_DIR) / "sound";
  for (const auto& row : data.clips) EXPECT_TRUE(engine::Files::Exists(sounds / (row.clip + ".wav"))) << row.clip;
  for (const auto& row : data.music) EXPECT_TRUE(engine::Files::Exists(sounds / (row.clip + ".wav"))) << row.clip;
}

TEST(AudioDataTest, BrokenTableNamesTheRowAndTheRule) {
  struct Case {
    std::function<void(engine::Json&)> damage;
    const char* expected;
  };
  const Case cases[] = {
      {[](engine::Json& j) { j["clips"] = engine::Json::array(); }, "at least one row"},
      {[](engine::Json& j) { j["clips"][2]["type"] = "boom"; }, "clips row 2: unknown type \"boom\""},
      {[](engine::Json& j) { j["clips"][1]["volume"] = 1.5; }, "clips row 1: \"volume\" must be between 0 and 1"},
      {[](engine::Json& j) { j["clips"][0].erase("clip"); }, "clips row 0: \"clip\""},
      {[](engine::Json& j) { std::swap(j["music"][1], j["music"][2]); }, "music row 1: must be MainMenu"},
      {[](engine::Json& j) { j["music"].erase(5); }, "exactly 6 rows"},
      {[](engine::Json& j) { j["music"][3]["volumn"] = "loud"; }, "music row 3: needs a number \"volumn\""},
      {[](engine::Json& j) { j["maxAudioSource"] = 0; }, "maxAudioSource"},
      {[](engine::Json& j) { j.erase("key"); }, "\"key\""},
  };
  testing_support::TemporaryDirectory dir;
  const engine::Json game = engine::ReadJsonFile(kGameTable);
  for (const Case& c : cases) {
    engine::Json j = game;
    c.damage(j);
    engine::Files::WriteAtomic(dir / "audio.json", engine::ToPrettyJson(j));
    try {
      AudioData::Load(dir / "audio.json");
      ADD_FAILURE() << "accepted: " << c.expected;
    } catch (const AudioDataError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("audio.json"), std::string::npos) << message;
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
  }
  engine::Files::WriteAtomic(dir / "audio.json", "{ not json");
  EXPECT_THROW(AudioData::Load(dir / "audio.json"), AudioDataError);
  EXPECT_THROW(AudioData::Load(dir / "absent.json"), AudioDataError);
}

}  // namespace
