/*
 * Checks that the picture paths written in the character and map data lead to real files under the
 * content's art directory. The JSON is read directly, so a bad path fails here with the name of
 * its row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/Json.h"

using engine::Json;

namespace {

// Paths in the data are relative to the art directory. A directory of that name does not count as
// art.
bool ArtExists(const std::string& relative) {
  return std::filesystem::is_regular_file(std::filesystem::path(KP_CONTENT_DIR) / "art" / relative);
}

TEST(CatalogArtTest, EveryCharacterHasAPortraitAndASpriteForEachFighterRenderer) {
  const Json root = engine::ReadJsonFile(KP_CONTENT_DIR "/data/characters.json");
  const Json& rows = root.at("characterData");
  ASSERT_GE(rows.size(), 12u);
  for (const Json& row : rows) {
    const std::string name = row.at("characterName").get<std::string>();
    EXPECT_TRUE(ArtExists(row.at("shopImage").get<std::string>())) << name;
    const Json& sprites = row.at("sprites");
    ASSERT_EQ(sprites.size(), 3u) << name << ": head, leg and foot";
    const char* parts[] = {"head.svg", "leg.svg", "foot.svg"};
    // Position decides the part, so a row with leg and foot swapped fails although both files
    // exist.
    for (size_t i = 0; i < 3; ++i) {
      const std::string path = sprites[i].get<std::string>();
      EXPECT_TRUE(ArtExists(path)) << name << " " << path;
      EXPECT_TRUE(path.ends_with(parts[i])) << name << ": renderer order is head, leg, foot";
    }
  }
}

TEST(CatalogArtTest, EveryMapRowHasItsCarouselIconsAndPicture) {
  const Json root = engine::ReadJsonFile(KP_CONTENT_DIR "/data/maps.json");
  const Json& rows = root.at("mapData");
  // The count is exact, so adding a map row means changing it here.
  ASSERT_EQ(rows.size(), 8u);
  for (const Json& row : rows)
    for (const char* field : {"shopImage", "changeMapIcon", "changedMapIcon", "changeMapImage"})
      EXPECT_TRUE(ArtExists(row.at(field).get<std::string>())) << row.at("mapName") << " " << field;
}

}  // namespace
