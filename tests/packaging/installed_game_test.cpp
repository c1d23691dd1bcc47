// The game as a player gets it: installed (cmake --install, or the Debian package unpacked),
// moved to another folder, and started from there. It must find its content beside itself, draw
// the same first screen as the build, and carry a menu entry, metainfo and icons that validate.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ShellWords.h"
#include "support/TemporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

using testing_support::Quoted;
using testing_support::ReadAll;

// Shell fills both fields; exitCode stays at -1 when the command did not end by a normal exit, so
// such a run can't pass for the 0 or 1 the tests expect.
struct Outcome {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// Runs the command through the system shell and waits for it. In a chain such as cd A && game, the
// redirection binds to the last command alone and is opened after the cd, so the log path has to
// be absolute and its folder must already exist.
Outcome Shell(const std::string& command, const fs::path& log) {
  const int status = std::system((command + " > " + Quoted(log) + " 2>&1").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(log)};
}

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// A file that can't be read gives a 0 by 0 picture with no pixels, so callers check the size
// before they index into rgba.
Picture Load(const fs::path& png) {
  Picture picture;
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return picture;
  // RGBA32 means the bytes R, G, B, A in memory on any byte order, which is why the icon check can
  // read alpha at offset 3.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  picture.width = rgba->w;
  picture.height = rgba->h;
  // Rows are copied one at a time because the pitch may exceed w * 4; copying the padding too
  // would make equal pictures compare unequal.
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
    picture.rgba.insert(picture.rgba.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

// The first start of the game at `binary`, on a fresh profile, with the screenshot in `folder`.
Outcome FirstStart(const fs::path& binary, const fs::path& folder) {
  // This creates the run folder as well, which must exist before the shell can cd into it and open
  // run.log there.
  fs::create_directories(folder / "profile");
  // The cd makes the run folder the working directory, where callers later look for
  // name_screen.png. Config and data both point inside that folder, so settings of the user who
  // runs the tests don't reach the game.
  return Shell("cd " + Quoted(folder) + " && XDG_CONFIG_HOME=" + Quoted(folder / "config") + " " + Quoted(binary) +
                   " --headless --script " + Quoted(fs::path(KP_SOURCE_DIR) / "tests/packaging/name_screen.txt") +
                   " --data-dir " + Quoted(folder / "profile"),
               folder / "run.log");
}

// The game installed or unpacked as a tree (bin/, share/) and moved elsewhere before it starts.
class InstalledGameTest : public ::testing::Test {
 protected:
  // Declared before moved, whose initialiser uses it.
  testing_support::TemporaryDirectory scratch;
  fs::path moved = scratch / "moved" / "elsewhere";

  // The whole tree at `prefix` goes to `moved`.
  void MoveTree(const fs::path& prefix) {
    // rename needs the parent folder to exist. Afterwards nothing is left at the old prefix, so a
    // game that remembered its install path would find no content there.
    fs::create_directories(moved.parent_path());
    fs::rename(prefix, moved);
  }

  // Plays the same script with the installed and the built game, each in its own run folder, and
  // compares the screenshots pixel by pixel without tolerance. The folder names hold a space, so
  // unquoted paths would break the command.
  void ExpectTheBuildsFirstScreen(const fs::path& binary) {
    const Outcome installed = FirstStart(binary, scratch / "installed run");
    ASSERT_EQ(installed.exitCode, 0) << installed.output;
    const Outcome built = FirstStart(fs::path(KP_BINARY_DIR) / "kickpals", scratch / "build run");
    ASSERT_EQ(built.exitCode, 0) << built.output;
    const Picture shot = Load(scratch / "installed run" / "name_screen.png");
    // The size is checked too because two missing screenshots would both load as empty and compare
    // equal below.
    EXPECT_EQ(shot.width, 1280);
    EXPECT_EQ(shot.height, 720);
    EXPECT_TRUE(shot.rgba == Load(scratch / "build run" / "name_screen.png").rgba)
        << "the installed game draws its name screen otherwise than the build";
  }

  // Deletes one content folder from this test's own copy of the tree, then expects exit code 1 and
  // exactly one line of output, stdout and stderr taken together.
  void ExpectAnIncompleteInstallToSayWhereItLooked(const fs::path& binary, const fs::path& content) {
    fs::remove_all(content / "screens");
    const Outcome run = FirstStart(binary, scratch / "broken run");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "kickpals: the game content in " + Quoted(content) + " is incomplete: there is no folder " +
                              Quoted(content / "screens") + "\n");
  }

  // Needs desktop-file-validate and appstreamcli on the PATH; when one is missing the shell's exit
  // code is not 0 and the check fails.
  void ExpectTheDesktopFilesToValidate(const fs::path& share) {
    const Outcome desktop = Shell("desktop-file-validate " + Quoted(share / "applications/kickpals.desktop"),
                              scratch / "desktop.log");
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    // A remark printed along with exit code 0 fails here too.
    EXPECT_EQ(desktop.output, "");
    std::vector<fs::path> metainfo;
    for (const auto& entry : fs::directory_iterator(share / "metainfo")) metainfo.push_back(entry.path());
    // Stops before metainfo[0] is read from an empty list.
    ASSERT_EQ(metainfo.size(), 1u);
    EXPECT_TRUE(metainfo[0].string().ends_with(".metainfo.xml")) << metainfo[0];
    const Outcome valid = Shell("appstreamcli validate --no-net " + Quoted(metainfo[0]), scratch / "metainfo.log");
    EXPECT_EQ(valid.exitCode, 0) << valid.output;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
      const std::string folder = std::to_string(size) + "x" + std::to_string(size);
      const Picture icon = Load(share / "icons/hicolor" / folder / "apps/kickpals.png");
      // The assertion has to end the helper here: a missing icon has width 0 and no pixels, and
      // the indexing below would run past the end.
      ASSERT_EQ(icon.width, size) << folder;
      ASSERT_EQ(icon.height, size) << folder;
      // Byte offset of the pixel at (size/2, size/2). For size 16 that is (8 * 16 + 8) * 4 = 544,
      // with its alpha at 547.
      const size_t middle = (size / 2 * size + size / 2) * 4;
      EXPECT_EQ(icon.rgba[middle + 3], 255) << folder << ": the badge is not drawn";
      // Alpha of the top left pixel, standing for the four corners.
      EXPECT_EQ(icon.rgba[3], 0) << folder << ": the badge's corners are not rounded off";
    }
    EXPECT_TRUE(fs::is_regular_file(share / "icons/hicolor/scalable/apps/kickpals.svg"));
  }
};

// Installs the build into a new prefix for each test, so a test may damage its tree without
// touching the others. A failed assertion in SetUp keeps the test body from running.
class InstallTreeTest : public InstalledGameTest {
 protected:
  void SetUp() override {
    const fs::path prefix = scratch / "prefix";
    const Outcome install = Shell(Quoted(KP_CMAKE_COMMAND) + " --install " + Quoted(KP_BINARY_DIR) + " --prefix " +
                                  Quoted(prefix),
                              scratch / "install.log");
    ASSERT_EQ(install.exitCode, 0) << install.output;
    MoveTree(prefix);
  }
};

TEST_F(InstallTreeTest, RunsFromTheFolderItWasMovedTo) { ExpectTheBuildsFirstScreen(moved / "bin/kickpals"); }

TEST_F(InstallTreeTest, AnIncompleteInstallSaysWhereItLooked) {
  ExpectAnIncompleteInstallToSayWhereItLooked(moved / "bin/kickpals", moved / "share/kickpals");
}

TEST_F(InstallTreeTest, TheMenuEntryMetainfoAndIconsValidate) { ExpectTheDesktopFilesToValidate(moved / "share"); }

// ./test --package builds the package and names it in KP_DEB_PACKAGE; plain ./test skips this.
class DebianPackageTest : public InstalledGameTest {
 protected:
  // The skip returns from SetUp and the test body does not run, so package is not used while
  // empty.
  void SetUp() override {
    const char* deb = std::getenv("KP_DEB_PACKAGE");
    if (!deb || !*deb) GTEST_SKIP() << "./test --package builds the Debian package and checks it";
    package = deb;
    // dpkg-deb -x only unpacks the files and installs nothing on the machine. Moving root/usr
    // gives the same bin/ and share/ layout as an install prefix, so both fixtures share the
    // checks.
    const fs::path root = scratch / "root";
    const Outcome unpacked = Shell("dpkg-deb -x " + Quoted(package) + " " + Quoted(root), scratch / "unpack.log");
    ASSERT_EQ(unpacked.exitCode, 0) << unpacked.output;
    MoveTree(root / "usr");
  }
  // Asked for a single field, dpkg-deb prints its value alone; the line break stays in the result,
  // hence "kickpals\n" below.
  std::string Field(const std::string& name) {
    return Shell("dpkg-deb -f " + Quoted(package) + " " + name, scratch / "field.log").output;
  }

  fs::path package;
};

TEST_F(DebianPackageTest, RunsFromTheFolderItWasMovedTo) { ExpectTheBuildsFirstScreen(moved / "bin/kickpals"); }

TEST_F(DebianPackageTest, TheMenuEntryMetainfoAndIconsValidate) { ExpectTheDesktopFilesToValidate(moved / "share"); }

// What the game needs to run and nothing of its build.
TEST_F(DebianPackageTest, DependsOnTheRuntimeLibrariesAndFontsAlone) {
  // Names are looked up as substrings, so a version bound after a name, as in "libstdc++6 (>=
  // 12)", does no harm.
  const std::string depends = Field("Depends");
  for (const char* needed : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-mixer-2.0-0",
                             "libbox2d2", "libstdc++6", "fonts-league-spartan", "fonts-dejavu-core",
                             "fonts-droid-fallback"})
    EXPECT_NE(depends.find(needed), std::string::npos) << needed << " is missing from: " << depends;
  // The fragment "-dev" catches a development package of whatever library.
  for (const char* build : {"-dev", "cmake", "g++", "gtest", "nlohmann"})
    EXPECT_EQ(depends.find(build), std::string::npos) << build << " in: " << depends;
  EXPECT_EQ(Field("Package"), "kickpals\n");
  EXPECT_EQ(Field("Section"), "games\n");
}

}  // namespace
