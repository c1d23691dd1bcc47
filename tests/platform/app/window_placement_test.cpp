/*
 * Covers the saved window placement from disk to screen: writing and reading it back, damaged or
 * unwritable files, and fitting it to the displays now connected. File problems must end in an
 * empty result or false with a message on stderr. FitTo is tested on plain values, without a file
 * or a window.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/app/WindowPlacement.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryDirectory.h"

namespace engine {
namespace {

TEST(WindowPlacementTest, WhatIsWrittenReadsBackAndTheFolderIsMade) {
  TemporaryDirectory dir;
  const auto file = dir / "config" / "kickpals" / "window.json";
  // A file that is not there reads as no placement; the two missing folders above it are then made
  // by Write.
  EXPECT_FALSE(WindowPlacement::Read(file).has_value());
  const WindowPlacement kept{-40, 1100, 900, 500, true, false};
  ASSERT_TRUE(kept.Write(file));
  EXPECT_EQ(WindowPlacement::Read(file), kept);
}

TEST(WindowPlacementTest, ADamagedFileReadsAsNothingWithAMessage) {
  TemporaryDirectory dir;
  const auto file = dir / "window.json";
  // The rows cover text that is not JSON, a missing field, sizes of zero and far too large, a
  // field of the wrong type, and an array in place of an object.
  const char* damaged[] = {
      "not json",
      R"({"x": 1, "y": 2, "width": 900, "height": 500})",
      R"({"x": 1, "y": 2, "width": 0, "height": 500, "fullscreen": false})",
      R"({"x": 1, "y": 2, "width": 900, "height": 99999999, "fullscreen": false})",
      R"({"x": "left", "y": 2, "width": 900, "height": 500, "fullscreen": false})",
      R"([1, 2, 900, 500])",
  };
  for (const char* text : damaged) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(file) << text;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(WindowPlacement::Read(file).has_value()) << text;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("window: " + file.string() + " is damaged"), std::string::npos) << said;
  }
}

TEST(WindowPlacementTest, AFileThatCannotBeWrittenIsReportedNotThrown) {
  TemporaryDirectory dir;
  // A regular file stands where a folder is needed, so the write fails whatever permissions the
  // test runs with.
  std::ofstream(dir / "plain file") << "x";
  testing::internal::CaptureStderr();
  EXPECT_FALSE((WindowPlacement{0, 0, 900, 500}.Write(dir / "plain file" / "window.json")));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("window: cannot keep the window's place"), std::string::npos);
}

TEST(WindowPlacementTest, FitsTheDisplaysThereAreNow) {
  const std::vector<ScreenArea> displays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowPlacement kept, fitted;
  };
  // A placement that cannot be used where it was is centred on the first display: (1920 - 900) / 2
  // = 510 and (1040 - 500) / 2 = 270. One that is merely too large stays on its display and
  // shrinks to it. At y = -300 the lower 200 pixels would still show, but the title edge would
  // not.
  const Case cases[] = {
      {"on the first display", {100, 80, 900, 500}, {100, 80, 900, 500}},
      {"on the second display", {2000, 50, 900, 500}, {2000, 50, 900, 500}},
      {"larger than its display", {1920, 0, 1600, 1200}, {1920, 0, 1280, 1024}},
      {"on a display unplugged since", {4000, 300, 900, 500}, {510, 270, 900, 500}},
      {"with its title edge above the top", {100, -300, 900, 500}, {510, 270, 900, 500}},
      {"full screen, kept as it was", {100, 80, 900, 500, true}, {100, 80, 900, 500, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kept.FitTo(displays), c.fitted) << c.what;
  // With no displays to fit to, the placement comes back unchanged.
  EXPECT_EQ((WindowPlacement{4000, 300, 900, 500}.FitTo({})), (WindowPlacement{4000, 300, 900, 500}));
}

}  // namespace
}  // namespace engine
