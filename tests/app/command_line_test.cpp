/*
 * Checks ParseCommandLine on lists of arguments: the fields the options fill, what holds when none
 * is given, and the message left in error when a line is refused. An empty error means the line
 * was accepted. Messages are compared whole, so rewording one in the parser has to be matched
 * here.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  const CommandLine cl = ParseCommandLine({"--headless", "--frames", "120", "--screenshot", "shot.png",
                                           "--data-dir", "saves", "--dev", "--seed", "42", "--demo",
                                           "--content-dir", "mod", "--offline"});
  // Stops the test here on a refused line, since its fields would then say nothing about the
  // options.
  ASSERT_EQ(cl.error, "");
  EXPECT_TRUE(cl.app.headless);
  EXPECT_EQ(cl.app.maxFrames, 120);
  EXPECT_EQ(cl.app.finalScreenshot, "shot.png");
  EXPECT_EQ(cl.app.dataDirectory, "saves");
  EXPECT_EQ(cl.contentDirectory, "mod");
  EXPECT_TRUE(cl.app.developmentPlatform);
  EXPECT_EQ(cl.app.seed, 42u);
  EXPECT_TRUE(cl.engineDemo);
  EXPECT_TRUE(cl.app.offline);
  // Two things are wrong with this line; the bad count is reported ahead of the clash between
  // --simulate and --script.
  EXPECT_EQ(ParseCommandLine({"--script", "walk.txt", "--simulate", "0"}).error, "--simulate needs a rally count");
  // No --frames is needed beside --screenshot here, because the script sets the length of the run.
  const CommandLine scripted = ParseCommandLine({"--script", "walk.txt", "--screenshot", "end.png"});
  ASSERT_EQ(scripted.error, "");
  EXPECT_EQ(scripted.script, "walk.txt");
  // A walk steps the same fixed frames in a window as headless, so it plays out the same.
  EXPECT_TRUE(scripted.app.fixedFrameTime);
  EXPECT_EQ(ParseCommandLine({"--simulate", "5", "--seed", "3"}).simulateRallies, 5);
  // Without --mode the rallies are two-player ones.
  EXPECT_EQ(ParseCommandLine({"--simulate", "5"}).simulateMode, SimulationMode::TwoPlayer);
  const CommandLine rumbles = ParseCommandLine({"--simulate", "5", "--mode", "rumble"});
  ASSERT_EQ(rumbles.error, "");
  EXPECT_EQ(rumbles.simulateMode, SimulationMode::Rumble);
  EXPECT_EQ(ParseCommandLine({"--simulate", "5", "--mode", "one-for-all"}).simulateMode, SimulationMode::OneForAll);
  // --mode may stand before the --simulate it depends on, so the pair can be judged only after the
  // whole line is read.
  EXPECT_EQ(ParseCommandLine({"--mode", "two-player", "--simulate", "5"}).simulateMode, SimulationMode::TwoPlayer);
}

TEST(CommandLineTest, DefaultsRunWindowedForever) {
  const CommandLine cl = ParseCommandLine({});
  EXPECT_EQ(cl.error, "");
  EXPECT_FALSE(cl.app.headless);
  EXPECT_FALSE(cl.app.fixedFrameTime);
  EXPECT_FALSE(cl.app.offline);
  // A limit of -1 means no limit, and an absent seed is an empty optional, so it stays distinct
  // from a seed of 0.
  EXPECT_EQ(cl.app.maxFrames, -1);
  EXPECT_FALSE(cl.app.seed.has_value());
}

TEST(CommandLineTest, RejectsWhatItCannotUse) {
  struct Case { std::vector<std::string> args; const char* error; };
  // The first rows give an option a missing or unusable value; note that "-3" is taken as the
  // value of --frames and not as an option of its own. The last rows combine options that cannot
  // work together, or leave out one that another needs.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a frame count"},
      {{"--frames", "ten"}, "--frames needs a frame count"},
      {{"--frames", "-3"}, "--frames needs a frame count"},
      {{"--seed", "x1"}, "--seed needs a number"},
      {{"--simulate", "0"}, "--simulate needs a rally count"},
      {{"--fly"}, "unknown argument: --fly"},
      {{"--screenshot", "a.png"}, "--screenshot needs --frames N (or a script)"},
      // Asked for but would have been ignored.
      {{"--data-dir", ""}, "--data-dir needs a folder, not an empty name"},
      {{"--content-dir", ""}, "--content-dir needs a folder, not an empty name"},
      {{"--content-dir"}, "--content-dir needs a folder"},
      {{"--frames", "10", "--script", "w.txt"}, "--frames does not go with --script: the script sets its own length (frames N, wait S)"},
      {{"--simulate", "3", "--script", "w.txt"}, "--simulate plays rallies on its own: it does not go with --script"},
      {{"--demo", "--simulate", "3"}, "--simulate plays rallies on its own: it does not go with --demo"},
      {{"--simulate", "3", "--mode", "tower"}, "--mode needs one of two-player, rumble, one-for-all, not \"tower\""},
      {{"--simulate", "3", "--mode"}, "--mode needs a mode"},
      {{"--mode", "rumble"}, "--mode says what --simulate plays: it needs --simulate N"},
  };
  // EXPECT and not ASSERT, so one wrong message does not hide the rows after it.
  for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
