#include "platform/anim/Ease.h"

#include <cmath>
#include <numbers>

#include "platform/anim/NameTable.h"

namespace engine::anim {

namespace {
constexpr NamedValue<Ease> kNames[] = {
    {"linear", Ease::Linear},         {"inCubic", Ease::InCubic}, {"outCubic", Ease::OutCubic},
    {"inOutCubic", Ease::InOutCubic}, {"inBack", Ease::InBack},   {"outBack", Ease::OutBack},
    {"outElastic", Ease::OutElastic},
};

// How far back eases overshoot: about 10 % of the move, the usual interface amount.
constexpr float kBack = 1.70158f;
}  // namespace

float Evaluate(Ease ease, float t) {
  // Written so a NaN t takes the start.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float u = t - 1;  // runs from -1 to 0: the out shapes are the in shapes mirrored
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 + u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 + 4 * u * u * u;
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: return 1 + u * u * ((kBack + 1) * u + kBack);
    case Ease::OutElastic:
      // A sine wobble of period 0.3 that decays by half every tenth of the move.
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * std::numbers::pi_v<float> / 3)) + 1;
  }
  return t;
}

std::optional<Ease> EaseFromName(std::string_view name) { return FindName(kNames, name); }

std::string EaseNames() { return ListNames(kNames); }

}  // namespace engine::anim
