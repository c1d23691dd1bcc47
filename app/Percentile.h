#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

// The value below which a share p of the values lie (the nearest rank); v must not be empty.
inline double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(p * v.size())) - 1);
  return v[i];
}
