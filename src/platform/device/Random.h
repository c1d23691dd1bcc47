#pragma once
#include <cstdint>
#include <random>
#include <string_view>

namespace engine {

// A stream of random draws. The app keeps two, both seeded from --seed N: this one, the scene's
// Random service, for everything that happens in play (computer kick timers, map, character and
// opponent draws), and the ProfileRandom service for draws made for the saved profile (mission
// sets). Apart, a seeded match replays the same whatever the profile on disk makes the profile
// draw.
class Random {
 public:
  // Seeded from the system's entropy source.
  Random();
  explicit Random(uint64_t seed) { Seed(seed); }
  // The named stream of one seed: streams of the same seed and different names are unrelated.
  Random(uint64_t seed, std::string_view stream) { Seed(StreamSeed(seed, stream)); }
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  void Seed(uint64_t seed) { engine_.seed(seed); }
  static uint64_t StreamSeed(uint64_t seed, std::string_view stream);

  // Uniform in [a, b); a when the range is empty (b <= a).
  int RangeInt(int a, int b);
  // Uniform in [a, b], both ends included; a when b <= a.
  float RangeFloat(float a, float b);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
