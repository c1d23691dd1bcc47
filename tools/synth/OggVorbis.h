#pragma once
#include <string>
#include <vector>

namespace synth {

// A mono Ogg Vorbis stream of the samples (clamped to [-1, 1]) at VBR quality -0.1 to 1:
// the game streams its music from these instead of holding whole WAVs in memory. The same
// samples always give the same bytes (a fixed stream serial), so rebuilds leave files alone.
std::string EncodeOggVorbis(const std::vector<float>& samples, int sampleRate, float quality);

}  // namespace synth
