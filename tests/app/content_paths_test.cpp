/*
 * Checks where the game looks for its content and what it says when that fails. The tests lay out
 * folders under a temporary root and pass a list of places, mostly from ContentSearchOrder, to
 * FindContentFolders. That takes the first place that exists and throws ContentNotFound if it is
 * incomplete or if no place exists. KP_CONTENT_DIR and KP_GENERATED_DIR must be real folders on
 * disk, because some tests fall back to them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ContentPaths.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& folder) { return "'" + folder.string() + "'"; }

// A folder laid out as the install lays the content out: data, art, screens and generated/sound.
void MakeContent(const fs::path& content, bool withGenerated = true) {
  for (const char* folder : {"data", "art", "screens"}) fs::create_directories(content / folder);
  // Without this step the whole generated folder is missing, not just its sound folder.
  if (withGenerated) fs::create_directories(content / "generated" / "sound");
}

class ContentPathsTest : public ::testing::Test {
 protected:
  // Must stay declared before bin and installed, since members are initialised in order of
  // declaration and both paths are built from it.
  testing_support::TemporaryDirectory root;
  const fs::path bin = root / "bin";
  const fs::path installed = root / "share" / "kickpals";

  // Creates bin alone; the installed folder does not exist until a test calls MakeContent.
  void SetUp() override { fs::create_directories(bin); }

  std::string FailureOf(const std::vector<ContentFolders>& order) {
    try {
      FindContentFolders(order);
    } catch (const ContentNotFound& e) {
      return e.what();
    }
    // A search that succeeds gives a text no error has, so a test expecting a failure cannot pass
    // by accident.
    return "found";
  }
};

TEST_F(ContentPathsTest, TheContentInstalledBesideTheBinaryComesFirst) {
  MakeContent(installed);
  const std::vector<ContentFolders> order = ContentSearchOrder({}, bin);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order.back().content, fs::path(KP_CONTENT_DIR)) << "a development build falls back to the source tree";
  const ContentFolders found = FindContentFolders(order);
  // Paths compare element by element, without being resolved, so a result spelled
  // bin/../share/kickpals would fail here.
  EXPECT_EQ(found.content, installed);
  EXPECT_EQ(found.generated, installed / "generated");
  EXPECT_EQ(found.data(), installed / "data");
}

TEST_F(ContentPathsTest, WithNothingInstalledADevelopmentBuildReadsTheSourceTree) {
  const ContentFolders found = FindContentFolders(ContentSearchOrder({}, bin));
  EXPECT_EQ(found.content, fs::path(KP_CONTENT_DIR));
  EXPECT_EQ(found.generated, fs::path(KP_GENERATED_DIR));
}

// A broken install is reported as it is, not papered over by another copy of the content.
TEST_F(ContentPathsTest, TheFirstPlaceThatExistsMustBeWhole) {
  for (const char* lost : {"data", "art", "screens", "generated/sound"}) {
    // Starts each round from a whole install, so that exactly one folder is missing at a time.
    fs::remove_all(root / "share");
    MakeContent(installed);
    fs::remove_all(installed / lost);
    EXPECT_EQ(FailureOf(ContentSearchOrder({}, bin)), "the game content in " + Quoted(installed) +
                                                          " is incomplete: there is no folder " +
                                                          Quoted(installed / lost));
  }
}

TEST_F(ContentPathsTest, AFolderAskedForIsTheOnlyPlaceLookedIn) {
  MakeContent(installed);
  const fs::path asked = root / "mod";
  const std::vector<ContentFolders> order = ContentSearchOrder(asked, bin);
  ASSERT_EQ(order.size(), 1u);
  // The installed content is complete at this point, yet it is neither used nor named in the
  // message.
  EXPECT_EQ(FailureOf(order), "cannot find the game content: there is no folder " + Quoted(asked));
  MakeContent(asked);
  EXPECT_EQ(FindContentFolders(ContentSearchOrder(asked, bin)).generated, asked / "generated");
}

// A modder's copy of the source tree has no generated assets; a development build lends its own.
TEST_F(ContentPathsTest, AFolderAskedForWithoutGeneratedAssetsTakesTheBuildsOwn) {
  const fs::path asked = root / "mod";
  MakeContent(asked, false);
  const ContentFolders found = FindContentFolders(ContentSearchOrder(asked, bin));
  EXPECT_EQ(found.content, asked);
  EXPECT_EQ(found.generated, fs::path(KP_GENERATED_DIR));
}

TEST_F(ContentPathsTest, WhenNoPlaceExistsEveryPlaceLookedInIsNamed) {
  const fs::path a = root / "a", b = root / "b";
  // These lists are made by hand, since the order ContentSearchOrder gives here ends in the source
  // tree, which exists.
  EXPECT_EQ(FailureOf({{a, a / "generated"}, {b, b / "generated"}}),
            "cannot find the game content: there is no folder " + Quoted(a) + " nor " + Quoted(b));
  EXPECT_EQ(FailureOf({}), "cannot find the game content: the game cannot tell where it is installed");
}

}  // namespace
