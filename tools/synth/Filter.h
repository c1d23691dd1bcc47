/*
 * Filters one channel a sample at a time: SetCutoff turns a frequency into coefficients, and
 * Process applies them to two state values carried from sample to sample. SetCutoff has to come
 * before the first Process, since with the initial coefficients low-pass and band-pass give zero.
 */
#pragma once
#include <algorithm>
#include <cmath>

#include "Recipe.h"

namespace synth {

// State-variable filter in trapezoidal form: stable under fast cutoff changes.
class Filter {
 public:
  Filter(const FilterSettings& settings, int sampleRate) : s_(settings), sampleRate_(sampleRate) {}

  void SetCutoff(double hz) {
    // The upper limit keeps the tangent away from its pole at half the sample rate: 19845 Hz at
    // 44100.
    const double fc = std::clamp(hz, 20.0, 0.45 * sampleRate_);
    const double g = std::tan(M_PI * fc / sampleRate_);
    k_ = 2 - 2 * s_.resonance;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  double Process(double v0) {
    if (s_.type == FilterSettings::Type::None) return v0;
    const double v3 = v0 - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (s_.type) {
      case FilterSettings::Type::LowPass: return v2;
      case FilterSettings::Type::BandPass: return v1;
      case FilterSettings::Type::HighPass: return v0 - k_ * v1 - v2;
      case FilterSettings::Type::None: break;
    }
    return v0;
  }

 private:
  FilterSettings s_;
  int sampleRate_;
  double k_ = 2, a1_ = 1, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

}  // namespace synth
