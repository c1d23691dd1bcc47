#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one generator behind every random draw of the game, so a seed (--seed N) replays a run.
class Random {
 public:
  // Seeded from the system's entropy source.
  Random();
  explicit Random(uint64_t seed) { Seed(seed); }
  Random(const Random&) = delete;
  Random& operator=(const Random&) = delete;

  void Seed(uint64_t seed) { engine_.seed(seed); }

  // Uniform in [a, b); a when the range is empty (b <= a).
  int RangeInt(int a, int b);
  // Uniform in [a, b], both ends included; a when b <= a.
  float RangeFloat(float a, float b);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
