/*
 * Checks recipe parsing and rendering on a small recipe built in memory, without the game's
 * content. Beeps supplies fresh JSON on each call, which tests alter before passing it to
 * ParseRecipe. The render tests then compare encoded bytes for repeatability, or look at samples
 * and SignalStats for the behaviour at the ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "Recipe.h"
#include "Renderer.h"
#include "SignalStats.h"
#include "platform/audio/WavWriter.h"

namespace synth {
namespace {

using engine::EncodeWav;
using nlohmann::json;

// One bar of four steps, 0.25 s each at 120 bpm, so a render has 8000 samples. Expected values in
// the tests below derive from this grid.
json Beeps() {
  return json::parse(R"({
    "tempo": 120, "bars": 1, "beatsPerBar": 2, "stepsPerBeat": 2, "sampleRate": 8000,
    "instruments": {
      "lead": {"wave": "square", "duty": 0.25, "release": 0.05, "gate": 0.5, "filter": {"cutoff": 2000}},
      "hit": {"wave": "noise", "hitNote": "C2", "release": 0.01}
    },
    "tracks": [
      {"instrument": "lead", "bars": ["C5 - . E4+G4+C5"]},
      {"instrument": "hit", "bars": ["X . x ."]}
    ]
  })");
}

TEST(SynthRecipeTest, GridTokensBecomeNotes) {
  const Recipe r = ParseRecipe(Beeps(), "beeps");
  EXPECT_DOUBLE_EQ(r.length, 1.0);  // two beats at 120 bpm
  // The lead gives one held note and a three-note chord, the hit track two more. Notes follow
  // track order, so the hits are at 4 and 5.
  ASSERT_EQ(r.notes.size(), 6u);
  const NoteEvent& held = r.notes[0];
  EXPECT_EQ(held.note, 72);
  EXPECT_DOUBLE_EQ(held.start, 0);
  EXPECT_DOUBLE_EQ(held.length, 0.25 + 0.25 * 0.5);  // held over the "-" step, then gated
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(r.notes[size_t(i)].start, 0.75) << "chord note " << i;
  EXPECT_EQ(r.notes[1].note, 64);
  EXPECT_EQ(r.notes[4].note, 36);  // "X" plays the hit note
  EXPECT_DOUBLE_EQ(r.notes[4].velocity, 1.0);
  EXPECT_DOUBLE_EQ(r.notes[5].velocity, 0.6);
}

TEST(SynthRecipeTest, NoteNames) {
  const std::pair<const char*, double> cases[] = {{"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"C-1", 0}, {"G9", 127}};
  for (const auto& [text, midi] : cases) EXPECT_EQ(ParseNoteName(text), midi) << text;
  for (const char* bad : {"", "H4", "C", "C#", "C4x", "4C"}) EXPECT_THROW(ParseNoteName(bad), RecipeError) << bad;
}

TEST(SynthRecipeTest, MistakesAreNamedInTheMessage) {
  struct Case {
    const char* what;
    std::function<void(json&)> damage;
    const char* expected;
  };
  const Case cases[] = {
      {"typo", [](json& j) { j["instruments"]["lead"]["atack"] = 0.1; }, "atack"},
      {"short bar", [](json& j) { j["tracks"][0]["bars"][0] = "C5 - ."; }, "tracks[0].bars[0]"},
      {"unknown instrument", [](json& j) { j["tracks"][1]["instrument"] = "drum"; }, "drum"},
      {"bad note", [](json& j) { j["tracks"][0]["bars"][0] = "C5 - . Q4"; }, "Q4"},
      {"bad wave", [](json& j) { j["instruments"]["hit"]["wave"] = "organ"; }, "organ"},
      {"no length", [](json& j) { j.erase("bars"); }, "length"},
      {"no tempo", [](json& j) { j["tempo"] = 0; }, "tempo"},
      {"shorter than a sample", [](json& j) { j["length"] = 1e-5; }, "length"},
      {"instant filter decay", [](json& j) { j["instruments"]["lead"]["filter"]["envelopeDecay"] = 0; },
       "envelopeDecay"},
  };
  // Each case damages its own copy, so mistakes don't add up. The message must contain the
  // expected fragment, which points the recipe's writer to the bad key, value or bar.
  for (const Case& c : cases) {
    json j = Beeps();
    c.damage(j);
    try {
      ParseRecipe(j, "beeps");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const RecipeError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST(SynthRenderTest, SameRecipeGivesTheSameBytes) {
  const Recipe r = ParseRecipe(Beeps(), "beeps");
  const std::string first = EncodeWav(Render(r), r.sampleRate);
  EXPECT_EQ(first, EncodeWav(Render(ParseRecipe(Beeps(), "beeps")), r.sampleRate));
  // Changing one chord note must change the bytes, which shows that the equality above can fail.
  json changed = Beeps();
  changed["tracks"][0]["bars"][0] = "C5 - . E4+G4+D5";
  EXPECT_NE(first, EncodeWav(Render(ParseRecipe(changed, "beeps")), r.sampleRate));
}

TEST(SynthRenderTest, LoopWrapsTailsAroundAndOneShotEndsOnSilence) {
  json j = Beeps();
  // The note starts at 0.75 s, is gated to 0.125 s and releases for 0.4 s, ending at 1.275 s. In
  // the loop, the last 0.275 s, or 2200 samples, land at the start.
  j["tracks"][0]["bars"][0] = ". . . C5";
  j["instruments"]["lead"]["release"] = 0.4;  // runs past the end
  // With the hit track gone, nothing else sounds at time 0, so a signal there can only be the
  // wrapped tail.
  j["tracks"].erase(1);
  const Recipe once = ParseRecipe(j, "once");
  j["loop"] = true;
  const Recipe looped = ParseRecipe(j, "looped");
  const auto a = Render(once), b = Render(looped);
  ASSERT_EQ(a.size(), 8000u);
  ASSERT_EQ(b.size(), a.size());
  // Exactly zero, because the end fade multiplies the last sample by 0.
  EXPECT_EQ(a.back(), 0.0f);
  EXPECT_NEAR(a.front(), 0.0f, 1e-6);
  const SignalStats s = SignalStats::Of(b, looped.sampleRate);
  EXPECT_GT(std::fabs(b[5]), 0.01) << "the tail wrapped to the start";
  EXPECT_LE(s.seamStep, s.typicalStep);
  EXPECT_NEAR(s.dcOffset, 0, 1e-6);
  EXPECT_NEAR(s.peak, looped.peak, 1e-6);
}

}  // namespace
}  // namespace synth
