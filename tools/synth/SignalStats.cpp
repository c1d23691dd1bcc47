/*
 * Measures a rendered signal in one pass, then picks the typical step from the collected
 * sample-to-sample differences. Empty input returns zeros.
 */
#include "SignalStats.h"

#include <algorithm>
#include <cmath>

namespace synth {

SignalStats SignalStats::Of(const std::vector<float>& x, int sampleRate) {
  SignalStats s;
  if (x.empty()) return s;
  s.seconds = double(x.size()) / sampleRate;
  double sum = 0, squares = 0;
  std::vector<double> steps;
  steps.reserve(x.size());
  for (size_t i = 0; i < x.size(); ++i) {
    s.peak = std::max(s.peak, double(std::fabs(x[i])));
    sum += x[i];
    squares += double(x[i]) * x[i];
    if (i > 0) steps.push_back(std::fabs(double(x[i]) - x[i - 1]));
  }
  s.dcOffset = sum / double(x.size());
  s.rms = std::sqrt(squares / double(x.size()));
  s.firstSample = x.front();
  s.lastSample = x.back();
  s.seamStep = std::fabs(double(x.front()) - x.back());
  if (!steps.empty()) {
    // For 8000 samples there are 7999 steps and the index is 7959. nth_element puts just that
    // value in its sorted place, which is cheaper than sorting.
    const size_t at = std::min(steps.size() - 1, size_t(double(steps.size()) * 0.995));
    std::nth_element(steps.begin(), steps.begin() + long(at), steps.end());
    s.typicalStep = steps[at];
  }
  return s;
}

}  // namespace synth
