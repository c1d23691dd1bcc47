// The game's own recipes, checked as a listener would: loud enough, never clipping, no DC,
// loops without a seam, effects starting and ending on silence, each sound its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Recipe.h"
#include "Renderer.h"
#include "SignalStats.h"

namespace synth {
namespace {

struct Rendered {
  Recipe recipe;
  std::vector<float> samples;
};

const std::map<std::string, Rendered>& GameSounds() {
  static const std::map<std::string, Rendered> sounds = [] {
    std::map<std::string, Rendered> out;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KP_CONTENT_DIR) / "sound")) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      Recipe r = ParseRecipe(nlohmann::json::parse(text.str()), entry.path().stem().string());
      auto samples = Render(r);
      std::string name = r.name;
      out.emplace(std::move(name), Rendered{std::move(r), std::move(samples)});
    }
    return out;
  }();
  return sounds;
}

const char* const kEffects[] = {"click", "score", "diamond", "coin", "bell", "slotwin", "win", "lose", "spin"};
const char* const kMusic[] = {"music_one_for_all", "music_main_menu", "music_online",
                              "music_rumble", "music_two_player", "music_ingame"};

TEST(SoundContentTest, EveryEffectAndMusicHasARecipe) {
  for (const char* name : kEffects) EXPECT_TRUE(GameSounds().count(name)) << name;
  for (const char* name : kMusic) EXPECT_TRUE(GameSounds().count(name)) << name;
}

TEST(SoundContentTest, LevelsAreCleanAndLoopsSeamless) {
  for (const auto& [name, sound] : GameSounds()) {
    const SignalStats s = SignalStats::Of(sound.samples, sound.recipe.sampleRate);
    EXPECT_LT(s.peak, 0.95) << name << " is too close to clipping";
    EXPECT_GT(s.rms, 0.05) << name << " is too quiet";
    EXPECT_LT(std::fabs(s.dcOffset), 0.002) << name;
    if (sound.recipe.loop) {
      EXPECT_LE(s.seamStep, s.typicalStep) << name << " jumps where it loops";
    } else {
      EXPECT_LT(std::fabs(s.firstSample), 0.01) << name << " starts with a click";
      EXPECT_LT(std::fabs(s.lastSample), 0.01) << name << " ends with a click";
    }
  }
}

TEST(SoundContentTest, MusicLoopsLastEightToTwentySecondsAndSpinLoops) {
  for (const char* name : kMusic) {
    const auto it = GameSounds().find(name);
    ASSERT_NE(it, GameSounds().end()) << name;
    EXPECT_TRUE(it->second.recipe.loop) << name;
    EXPECT_GE(it->second.recipe.length, 8.0) << name;
    EXPECT_LE(it->second.recipe.length, 20.0) << name;
  }
  ASSERT_TRUE(GameSounds().count("spin"));
  EXPECT_TRUE(GameSounds().at("spin").recipe.loop);
  for (const char* name : kEffects) {
    if (!GameSounds().count(name) || std::string(name) == "spin") continue;
    EXPECT_FALSE(GameSounds().at(name).recipe.loop) << name;
  }
}

TEST(SoundContentTest, NoTwoSoundsAreTheSame) {
  for (auto a = GameSounds().begin(); a != GameSounds().end(); ++a)
    for (auto b = std::next(a); b != GameSounds().end(); ++b)
      EXPECT_NE(a->second.samples, b->second.samples) << a->first << " and " << b->first;
}

}  // namespace
}  // namespace synth
