/*
 * Checks how controller mappings from a file reach SDL and which source wins when two describe the
 * same pad. Each test prepares its file or environment, starts SDL's controller subsystem, calls
 * AddPadMappings and then looks at the returned count, SDL's own lookup or stderr.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/app/PadMappings.h"
#include "platform/io/TemporaryDirectory.h"

namespace engine {
namespace {

// Two made-up pads, known to SDL by nothing but the mappings given here.
constexpr const char* kPadA = "03000000aaaa0000aaaa000000000000";
constexpr const char* kPadB = "03000000bbbb0000bbbb000000000000";

// SDL hands over a string that the caller must free, so it is copied first. A pad without a
// mapping gives an empty string, which makes the caller's name search fail instead of reading
// null.
std::string MappingOf(const char* guid) {
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid));
  const std::string text = mapping ? mapping : "";
  SDL_free(mapping);
  return text;
}

class PadMappingsTest : public ::testing::Test {
 protected:
  // The variable belongs to the whole process and would otherwise carry over into the next test.
  void TearDown() override {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    unsetenv("SDL_GAMECONTROLLERCONFIG");
  }
  // Called from the test body because SDL reads SDL_GAMECONTROLLERCONFIG when the subsystem
  // starts; a variable set later would not be seen there.
  void Start() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }

  TemporaryDirectory dir;
  std::filesystem::path file = dir / "gamecontrollerdb.txt";
};

TEST_F(PadMappingsTest, TheFileInTheConfigFolderTeachesSDLNewPads) {
  std::ofstream(file) << "# a comment line\n"
                      << kPadA << ",File Pad A,a:b0,b:b1,platform:Linux,\n"
                      << kPadB << ",File Pad B,a:b1,b:b0,platform:Linux,\n";
  Start();
  // The comment line is not counted: three lines, two mappings.
  EXPECT_EQ(AddPadMappings(file), 2);
  EXPECT_NE(MappingOf(kPadA).find("File Pad A"), std::string::npos);
  EXPECT_NE(MappingOf(kPadB).find("File Pad B"), std::string::npos);
}

TEST_F(PadMappingsTest, TheEnvironmentKeepsTheLastWordForTheSamePad) {
  setenv("SDL_GAMECONTROLLERCONFIG", (std::string(kPadA) + ",Env Pad A,a:b0,b:b1,platform:Linux,").c_str(), 1);
  // Same GUID as the environment's entry, so the pad name in the surviving mapping tells which
  // source won.
  std::ofstream(file) << kPadA << ",File Pad A,a:b1,b:b0,platform:Linux,\n";
  Start();
  AddPadMappings(file);
  EXPECT_NE(MappingOf(kPadA).find("Env Pad A"), std::string::npos) << MappingOf(kPadA);
}

TEST_F(PadMappingsTest, NoFileAddsNothingAndSaysNothing) {
  Start();
  testing::internal::CaptureStderr();
  // A missing file is an ordinary case and stays silent, unlike the unreadable one below.
  EXPECT_EQ(AddPadMappings(dir / "none.txt"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(PadMappingsTest, AnUnreadableFileIsReported) {
  std::filesystem::create_directories(file);  // a folder where the file should be
  Start();
  testing::internal::CaptureStderr();
  EXPECT_EQ(AddPadMappings(file), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("input: the pad mappings are not read"), std::string::npos);
}

}  // namespace
}  // namespace engine
