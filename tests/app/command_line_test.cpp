#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  const CommandLine cl = ParseCommandLine({"--headless", "--frames", "120", "--screenshot", "shot.png",
                                           "--data-dir", "saves", "--dev", "--seed", "42", "--script", "walk.txt",
                                           "--demo"});
  ASSERT_EQ(cl.error, "");
  EXPECT_TRUE(cl.app.headless);
  EXPECT_EQ(cl.app.maxFrames, 120);
  EXPECT_EQ(cl.app.finalScreenshot, "shot.png");
  EXPECT_EQ(cl.app.dataDirectory, "saves");
  EXPECT_TRUE(cl.app.developmentPlatform);
  EXPECT_EQ(cl.app.seed, 42u);
  EXPECT_EQ(cl.script, "walk.txt");
  EXPECT_TRUE(cl.engineDemo);
}

TEST(CommandLineTest, DefaultsRunWindowedForever) {
  const CommandLine cl = ParseCommandLine({});
  EXPECT_EQ(cl.error, "");
  EXPECT_FALSE(cl.app.headless);
  EXPECT_EQ(cl.app.maxFrames, -1);
  EXPECT_FALSE(cl.app.seed.has_value());
}

TEST(CommandLineTest, RejectsWhatItCannotUse) {
  struct Case { std::vector<std::string> args; const char* error; };
  const Case cases[] = {
      {{"--frames"}, "--frames needs a frame count"},
      {{"--frames", "ten"}, "--frames needs a frame count"},
      {{"--frames", "-3"}, "--frames needs a frame count"},
      {{"--seed", "x1"}, "--seed needs a number"},
      {{"--simulate", "0"}, "--simulate needs a rally count"},
      {{"--fly"}, "unknown argument: --fly"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames N (or a script)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
