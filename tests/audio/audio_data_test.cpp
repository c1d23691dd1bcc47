/*
 * Checks AudioData::Load from both sides. The game's own table has to load and match the sound
 * files generated for it, and damaged copies have to be refused with a ContentError whose message
 * begins with the file, the place and the rule. Each damaged copy differs from the good table in
 * one thing, so a message can be pinned to its cause.
 */
#include "audio/AudioData.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "support/TemporaryDirectory.h"

namespace {

const std::filesystem::path kGameTable = std::filesystem::path(KP_CONTENT_DIR) / "data" / "audio.json";

TEST(AudioDataTest, GameTableCoversEveryEffectAndMusicWithGeneratedSounds) {
  const AudioData data = AudioData::Load(kGameTable);
  EXPECT_FALSE(data.key.empty());
  EXPECT_GE(data.maxAudioSource, 3);
  // tick is taken as the last ClipType, so a value added behind it goes unchecked until this bound
  // moves. A type with two rows fails just like one with none.
  for (int type = 0; type <= int(ClipType::tick); ++type) {
    int rows = 0;
    for (const auto& row : data.clips) rows += int(row.type) == type;
    EXPECT_EQ(rows, 1) << "clip type " << type;
  }
  ASSERT_EQ(data.music.size(), 6u);
  const auto sounds = std::filesystem::path(KP_GENERATED_DIR) / "sound";
  // The table holds bare clip names; the extension is added here, .wav for effects and .ogg for
  // music.
  for (const auto& row : data.clips) EXPECT_TRUE(engine::Files::Exists(sounds / (row.clip + ".wav"))) << row.clip;
  // The music streams from compressed files; the effects are held in memory whole.
  for (const auto& row : data.music) EXPECT_TRUE(engine::Files::Exists(sounds / (row.clip + ".ogg"))) << row.clip;
}

TEST(AudioDataTest, BrokenTableNamesTheRowAndTheRule) {
  struct Case {
    std::function<void(engine::Json&)> damage;
    const char* expected;
  };
  // Rows count from 0 in the edits and in the messages alike. Swapping music rows 1 and 2 is
  // reported at music[1], the first row whose type no longer fits its position.
  const Case cases[] = {
      {[](engine::Json& j) { j["clips"] = engine::Json::array(); }, "audio.json, clips: needs at least 1 entry"},
      {[](engine::Json& j) { j["clips"][2]["type"] = "boom"; }, "audio.json, clips[2].type: must be one of click, score"},
      {[](engine::Json& j) { j["clips"][1]["volume"] = 1.5; }, "audio.json, clips[1].volume: must be a number from 0 to 1, not 1.5"},
      {[](engine::Json& j) { j["clips"][0].erase("clip"); }, "audio.json, clips[0]: needs \"clip\""},
      {[](engine::Json& j) { std::swap(j["music"][1], j["music"][2]); }, "audio.json, music[1].type: must be MainMenu"},
      {[](engine::Json& j) { j["music"].erase(5); }, "audio.json, music: needs exactly 6 entries, found 5"},
      {[](engine::Json& j) { j["music"][3]["volumn"] = "loud"; }, "audio.json, music[3].volumn: must be a number from 0 to 1"},
      {[](engine::Json& j) { j["maxAudioSource"] = 0; }, "audio.json, maxAudioSource: must be a whole number from 1 to 64"},
      // Past 32 bits: read as an int it used to wrap round to 1.
      {[](engine::Json& j) { j["maxAudioSource"] = 4294967297; }, "audio.json, maxAudioSource: must be a whole number from 1 to 64"},
      {[](engine::Json& j) { j.erase("key"); }, "audio.json: needs \"key\""},
      {[](engine::Json& j) { j["clips"][0]["every"] = -1; }, "audio.json, clips[0].every: must be a number from 0 to 10"},
  };
  testing_support::TemporaryDirectory dir;
  const engine::Json game = engine::ReadJsonFile(kGameTable);
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one damage does not add to the next.
    engine::Json j = game;
    c.damage(j);
    engine::Files::WriteAtomic(dir / "audio.json", engine::ToPrettyJson(j));
    try {
      AudioData::Load(dir / "audio.json");
      // Reached only when Load threw nothing, as a throw leaves the block before this line.
      ADD_FAILURE() << "accepted: " << c.expected;
    } catch (const engine::ContentError& e) {
      const std::string message = e.what();
      // rfind from position 0 is a prefix test: 0 when the message starts with the text, npos
      // otherwise. What follows the prefix, such as the remaining clip types after "click, score",
      // is left open.
      EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
    }
  }
  engine::Files::WriteAtomic(dir / "audio.json", "{ not json");
  // Text that is not JSON and a file that is not there end in the same exception type, so a caller
  // needs just one handler.
  EXPECT_THROW(AudioData::Load(dir / "audio.json"), engine::ContentError);
  EXPECT_THROW(AudioData::Load(dir / "absent.json"), engine::ContentError);
}

}  // namespace
