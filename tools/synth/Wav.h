#pragma once
#include <string>
#include <vector>

namespace synth {

// A mono 16-bit PCM WAV file holding the samples (clamped to [-1, 1]).
std::string EncodeWav(const std::vector<float>& samples, int sampleRate);

// The samples of a mono 16-bit PCM WAV made by EncodeWav, in [-1, 1); empty if it is not one.
std::vector<float> DecodeWav(const std::string& bytes, int* sampleRate = nullptr);

}  // namespace synth
