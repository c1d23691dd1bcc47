#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Simulate.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "support/TemporaryDirectory.h"

namespace {

// A catalog that parses but lists no arena would leave the simulation no field to stand on.
TEST(SimulateTest, AnArenaCatalogWithoutArenasIsReportedNotPlayed) {
  testing_support::TemporaryDirectory data;
  std::filesystem::copy(KP_CONTENT_DIR "/data", data.path(), std::filesystem::copy_options::recursive);
  engine::Json arenas = engine::ReadJsonFile(data / "arenas.json");
  arenas["arenas"] = engine::Json::array();
  engine::Files::WriteAtomic(data / "arenas.json", engine::ToPrettyJson(arenas));

  std::ostringstream out;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunSimulation({3, 1, data.path().string()}, out), 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("arenas.json, arenas: needs the 7 arenas"), std::string::npos) << err;
  EXPECT_TRUE(out.str().empty());
}

}  // namespace
