#pragma once
#include <vector>

#include "Recipe.h"

namespace synth {

// The recipe's samples, mono, peak-normalised to recipe.peak. A looping recipe wraps every
// note tail and echo around to its start, so the last sample runs on into the first.
std::vector<float> Render(const Recipe& recipe);

}  // namespace synth
