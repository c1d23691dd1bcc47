#include "platform/device/Random.h"

#include <algorithm>

namespace engine {

Random::Random() {
  std::random_device entropy;
  Seed((static_cast<uint64_t>(entropy()) << 32) | entropy());
}

uint64_t Random::StreamSeed(uint64_t seed, std::string_view stream) {
  // FNV-1a of the name, then one SplitMix64 step: close seeds and close names land far apart.
  uint64_t name = 14695981039346656037ull;
  for (unsigned char c : stream) name = (name ^ c) * 1099511628211ull;
  uint64_t z = seed ^ name;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

int Random::RangeInt(int a, int b) {
  if (b <= a) return a;
  // 64-bit bounds: b - 1 - a overflows int for ranges wider than half the int range.
  std::uniform_int_distribution<int64_t> pick(a, static_cast<int64_t>(b) - 1);
  return static_cast<int>(pick(engine_));
}

float Random::RangeFloat(float a, float b) {
  if (b <= a) return a;
  // A float has 24 bits of mantissa: 2^24 + 1 evenly spaced steps make both ends reachable,
  // which std::uniform_real_distribution's half-open range does not.
  constexpr int64_t steps = int64_t{1} << 24;
  std::uniform_int_distribution<int64_t> pick(0, steps);
  double t = static_cast<double>(pick(engine_)) / static_cast<double>(steps);
  double value = (1.0 - t) * a + t * b;
  return std::clamp(static_cast<float>(value), a, b);
}

}  // namespace engine
