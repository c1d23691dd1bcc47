#pragma once
#include <cmath>
#include <cstdint>

#include "Recipe.h"

namespace synth {

// One band-limited oscillator (polyBLEP edges on square and saw) plus a seeded noise source.
class Oscillator {
 public:
  Oscillator(Wave wave, double duty, double phase, uint32_t noiseSeed)
      : wave_(wave), duty_(duty), phase_(phase), noise_(noiseSeed | 1u) {}

  // The next sample at this frequency, in [-1, 1] and free of DC.
  double Next(double frequency, int sampleRate) {
    const double dt = std::fmin(frequency / sampleRate, 0.5);
    const double t = phase_;
    phase_ += dt;
    if (phase_ >= 1) phase_ -= 1;
    switch (wave_) {
      case Wave::Sine: return std::sin(2 * M_PI * t);
      case Wave::Triangle: return 4 * std::fabs(t - 0.5) - 1;
      case Wave::Saw: return 2 * t - 1 - Blep(t, dt);
      case Wave::Square: {
        double v = t < duty_ ? 1.0 : -1.0;
        v += Blep(t, dt);
        v -= Blep(std::fmod(t + 1 - duty_, 1.0), dt);
        return v - (2 * duty_ - 1);
      }
      case Wave::Noise: return Noise();
    }
    return 0;
  }

  // White noise in [-1, 1): xorshift, so every run gives the same samples.
  double Noise() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return double(noise_) / 2147483648.0 - 1.0;
  }

 private:
  // Smooths the step of a wave at phase 0 over one sample either side.
  static double Blep(double t, double dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
      t = (t - 1) / dt;
      return t * t + t + t + 1;
    }
    return 0;
  }

  Wave wave_;
  double duty_;
  double phase_;
  uint32_t noise_;
};

}  // namespace synth
