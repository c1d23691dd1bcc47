// The game's own recipes, checked as a listener would: loud enough, never clipping, no DC,
// loops without a seam, effects starting and ending on silence, each sound its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

#include "OggVorbis.h"
#include "Recipe.h"
#include "Renderer.h"
#include "SignalStats.h"

namespace synth {
namespace {

// The recipe stays beside its samples because the checks depend on its loop and stream flags,
// length and sample rate.
struct Rendered {
  Recipe recipe;
  std::vector<float> samples;
};

// Renders the content directory once, on the first call, and shares the result between the tests,
// as rendering is the slow part. If a recipe fails to parse, the exception leaves the static
// uninitialised, so the next caller tries again and fails too.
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
      // Copied out first, because r is moved from in the same call that needs the name as its key.
      std::string name = r.name;
      out.emplace(std::move(name), Rendered{std::move(r), std::move(samples)});
    }
    return out;
  }();
  return sounds;
}

// These names must match the recipes' names, which serve as the map's keys.
const char* const kEffects[] = {"click", "score", "diamond", "coin", "bell", "slotwin", "win", "lose", "spin",
                                "kick", "thud", "pop", "tick"};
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
    // A loop may start and end at any level as long as the jump between its ends is no larger than
    // the steps the sound makes anyway. A one-shot begins from and returns to silence, so its end
    // samples are held to an absolute limit.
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
    // A missing effect is skipped here since EveryEffectAndMusicHasARecipe already reports it, and
    // at() would throw.
    if (!GameSounds().count(name) || std::string(name) == "spin") continue;
    EXPECT_FALSE(GameSounds().at(name).recipe.loop) << name;
  }
}

// The sounds of play come many a second: each is over before the next few, so they never hold
// every effect player and crowd out a point's sounds.
TEST(SoundContentTest, TheSoundsOfPlayAreShort) {
  for (const char* name : {"kick", "thud", "pop"}) {
    ASSERT_TRUE(GameSounds().count(name)) << name;
    EXPECT_LE(GameSounds().at(name).recipe.length, 0.25) << name;
  }
}

// The samples of an Ogg Vorbis stream held in memory, as the game's music player decodes them.
std::vector<float> DecodeOggVorbis(const std::string& bytes) {
  // Holds a reference, so the encoded string must outlive the decoding; at is the read position.
  struct Reader {
    const std::string& bytes;
    size_t at = 0;
  } reader{bytes};
  // Zeroed callbacks leave seek, tell and close unset, so vorbisfile treats the source as a plain
  // forward stream.
  ov_callbacks callbacks{};
  // Follows the fread contract: copies no more than what remains and returns the number of items,
  // 0 at the end.
  callbacks.read_func = [](void* out, size_t size, size_t count, void* source) -> size_t {
    auto& r = *static_cast<Reader*>(source);
    const size_t n = std::min(size * count, r.bytes.size() - r.at);
    std::memcpy(out, r.bytes.data() + r.at, n);
    r.at += n;
    return size ? n / size : 0;
  };
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return {};
  std::vector<float> samples;
  float** channels = nullptr;
  int section = 0;
  // The result is the number of samples per channel, 0 at the end and negative on an error. Both
  // stop the loop, so a decoding error shows up as too few samples. The buffer belongs to the
  // library and is copied before the next read; channel 0 is enough for mono.
  for (long got; (got = ov_read_float(&file, &channels, 4096, &section)) > 0;)
    samples.insert(samples.end(), channels[0], channels[0] + got);
  ov_clear(&file);
  return samples;
}

TEST(SoundContentTest, MusicStreamsAndEffectsStayWhole) {
  for (const char* name : kMusic) EXPECT_TRUE(GameSounds().at(name).recipe.stream) << name;
  for (const char* name : kEffects) EXPECT_FALSE(GameSounds().at(name).recipe.stream) << name;
}

// What the player hears is the decoded stream: every sample of the recipe, close to it, still
// clean where it loops, and the same bytes on every build.
TEST(SoundContentTest, StreamedMusicDecodesToItsRecipeAndStillLoopsWithoutASeam) {
  for (const char* name : kMusic) {
    const Rendered& sound = GameSounds().at(name);
    // The quality equals kMusicQuality in main.cpp; change the two together, or this test no
    // longer covers what the tool writes.
    const std::string ogg = EncodeOggVorbis(sound.samples, sound.recipe.sampleRate, 0.3f);
    // Equal bytes matter because the tool rewrites a file only when its content differs.
    EXPECT_EQ(ogg, EncodeOggVorbis(sound.samples, sound.recipe.sampleRate, 0.3f)) << name;
    // A 16-bit WAV takes 2 bytes a sample, so this allows a fifth of it: 40000 bytes for 100000
    // samples.
    EXPECT_LT(ogg.size(), sound.samples.size() * 2 / 5) << name << " is hardly smaller than its WAV";
    const std::vector<float> heard = DecodeOggVorbis(ogg);
    // Must stop the test on a mismatch, as the loop below indexes both vectors by the same i.
    ASSERT_EQ(heard.size(), sound.samples.size()) << name;
    double error = 0;
    for (size_t i = 0; i < heard.size(); ++i) error += std::pow(double(heard[i]) - sound.samples[i], 2);
    const SignalStats original = SignalStats::Of(sound.samples, sound.recipe.sampleRate);
    const SignalStats decoded = SignalStats::Of(heard, sound.recipe.sampleRate);
    // The RMS of the difference, relative to the music's own level: at an rms of 0.1 the error
    // must stay below 0.02.
    EXPECT_LT(std::sqrt(error / double(heard.size())), 0.2 * original.rms) << name;
    // Looser than the 0.95 asked of the rendered samples, because lossy coding can push peaks a
    // little higher.
    EXPECT_LT(decoded.peak, 1.0) << name << " clips once decoded";
    EXPECT_LE(decoded.seamStep, decoded.typicalStep) << name << " jumps where it loops";
  }
}

// Starting b just after a compares each pair once and never a sound with itself.
TEST(SoundContentTest, NoTwoSoundsAreTheSame) {
  for (auto a = GameSounds().begin(); a != GameSounds().end(); ++a)
    for (auto b = std::next(a); b != GameSounds().end(); ++b)
      EXPECT_NE(a->second.samples, b->second.samples) << a->first << " and " << b->first;
}

}  // namespace
}  // namespace synth
