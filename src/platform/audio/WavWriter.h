#pragma once
#include <string>
#include <vector>

namespace engine {

// A mono 16-bit PCM WAV file holding the samples, each clamped to [-1, 1]: the one WAV writer
// of the code base (the sound tools write the game's effects with it, tests their fixtures).
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

}  // namespace engine
