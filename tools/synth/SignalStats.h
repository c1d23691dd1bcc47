#pragma once
#include <vector>

namespace synth {

// The numbers a listening check looks at.
struct SignalStats {
  double seconds = 0;
  double peak = 0;        // largest |sample|; 1 is clipping
  double dcOffset = 0;    // mean sample
  double rms = 0;
  double seamStep = 0;    // |first - last|: the jump heard where a loop restarts
  double typicalStep = 0; // 99.5th percentile of |sample[i] - sample[i-1]|
  double firstSample = 0, lastSample = 0;

  static SignalStats Of(const std::vector<float>& samples, int sampleRate);
};

}  // namespace synth
