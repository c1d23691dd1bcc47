// Every screen file of the game and the demo builds and binds, and names only art that exists.
// ui.json includes the game's other screen files, so a new one is found through it; a file of
// pieces (rewards.json) has its templates built.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/ui/ScreenLibrary.h"
#include "builders/DemoScene.h"
#include "builders/ScreenClasses.h"

namespace {

const std::filesystem::path content = KP_CONTENT_DIR;

TEST(ScreenFiles, TheGamesAndTheDemosScreensBuildAndNameArtThatExists) {
  engine::Scene scene;
  engine::ui::ScreenLibrary library(scene, content / "screens");
  RegisterScreenClasses(library);
  RegisterDemoScreenClasses(library);
  // Built under a hidden object: the files are checked, no screen starts its game logic.
  engine::Object& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  for (const char* file : {"ui.json", "demo.json"}) {
    try {
      library.Build(file, &hidden);
    } catch (const engine::ContentError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_EQ(hidden.children().size(), 2u);
  // Files of pieces that no screen imports yet are checked too.
  for (const auto& entry : std::filesystem::directory_iterator(content / "screens")) {
    if (entry.path().extension() != ".json") continue;
    try {
      library.CheckFile(entry.path().filename().string());
    } catch (const engine::ContentError& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_GT(library.artPaths().size(), 30u);
  for (const std::string& art : library.artPaths())
    EXPECT_TRUE(std::filesystem::is_regular_file(content / "art" / art)) << art << " is named but not under content/art";
}

}  // namespace
