// Renders sound recipes (JSON) to sound files: synth --out DIR [--stats] RECIPE.json...
// Effects become 16-bit WAV files, held in memory by the game; recipes marked "stream" (the
// music) become Ogg Vorbis files, streamed. A file is rewritten only when its bytes change, so
// rebuilds leave unchanged sounds alone, and the other format's file of the same sound goes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "OggVorbis.h"
#include "Recipe.h"
#include "Renderer.h"
#include "SignalStats.h"
#include "platform/audio/WavWriter.h"

namespace {

// Mono music at about 64 kbit/s: clean for synthesized tunes, a tenth of the WAV.
constexpr float kMusicQuality = 0.3f;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw synth::RecipeError(path.string() + ": cannot be read");
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void WriteIfChanged(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ignored;
  if (std::filesystem::exists(path, ignored)) {
    try {
      if (ReadFile(path) == bytes) {
        // Newer than its recipe now, so the build does not ask again.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
        return;
      }
    } catch (const synth::RecipeError&) {
    }
  }
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw synth::RecipeError(path.string() + ": cannot be written");
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir;
  bool stats = false;
  std::vector<std::filesystem::path> recipes;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) outDir = argv[++i];
    else if (arg == "--stats") stats = true;
    else recipes.emplace_back(arg);
  }
  if (outDir.empty() || recipes.empty()) {
    std::fprintf(stderr, "usage: synth --out DIR [--stats] RECIPE.json...\n");
    return 2;
  }
  std::filesystem::create_directories(outDir);
  int failures = 0;
  for (const auto& file : recipes) {
    const std::string name = file.stem().string();
    try {
      nlohmann::json json;
      try {
        json = nlohmann::json::parse(ReadFile(file));
      } catch (const nlohmann::json::parse_error& e) {
        throw synth::RecipeError(file.string() + ": " + e.what());
      }
      const synth::Recipe recipe = synth::ParseRecipe(json, name);
      const std::vector<float> samples = synth::Render(recipe);
      const char* kept = recipe.stream ? ".ogg" : ".wav";
      const char* other = recipe.stream ? ".wav" : ".ogg";
      WriteIfChanged(outDir / (name + kept), recipe.stream ? synth::EncodeOggVorbis(samples, recipe.sampleRate, kMusicQuality)
                                                           : engine::EncodeWav(samples, recipe.sampleRate));
      std::error_code ignored;
      std::filesystem::remove(outDir / (name + other), ignored);
      if (stats) {
        const auto s = synth::SignalStats::Of(samples, recipe.sampleRate);
        std::printf("%-20s %6.2f s  peak %.3f  rms %.3f  dc %+.5f  seam %.4f (typical step %.4f)%s\n", name.c_str(),
                    s.seconds, s.peak, s.rms, s.dcOffset, s.seamStep, s.typicalStep, recipe.loop ? "  loop" : "");
      }
    } catch (const std::exception& e) {
      std::fprintf(stderr, "synth: %s\n", e.what());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
