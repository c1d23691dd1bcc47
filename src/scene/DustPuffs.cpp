#include "scene/DustPuffs.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Where the puffs of one landing go, as a share of their drift: out to both sides along the
// floor, and up a little.
constexpr engine::Vec2 kSpread[] = {{-1, 0.25f}, {1, 0.3f}, {-0.45f, 0.7f}, {0.5f, 0.65f}};
constexpr float kDrift = 0.55f;     // world units a puff travels, at the full
constexpr float kSmallest = 0.35f;  // a puff's size (its art is one unit) from the softest landing
constexpr float kLargest = 0.75f;   // and from the hardest

float EaseOut(float t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

void DustPuffs::Puff(engine::Vec2 at, float impactSpeed) {
  if (impactSpeed < minSpeed || puffs.empty()) return;
  flights_.resize(puffs.size());
  const float strength = fullSpeed > minSpeed ? std::clamp((impactSpeed - minSpeed) / (fullSpeed - minSpeed), 0.0f, 1.0f) : 1;
  const int count = 2 + static_cast<int>(std::lround(2 * strength));
  const double now = scene().clock().realtime();
  for (int i = 0; i < count; ++i) {
    engine::SpriteRenderer* puff = puffs[next_].get();
    flights_[next_] = {at, kSpread[i] * (kDrift * (0.6f + 0.4f * strength)),
                       kSmallest + (kLargest - kSmallest) * strength, now};
    next_ = (next_ + 1) % puffs.size();
    if (!puff) continue;
    puff->transform().SetPosition({at.x, at.y, puff->transform().position().z});
    puff->object().SetActive(true);
  }
}

int DustPuffs::flying() const {
  return static_cast<int>(std::count_if(puffs.begin(), puffs.end(),
                                        [](const auto& puff) { return puff && puff->object().activeSelf(); }));
}

void DustPuffs::Update() {
  const double now = scene().clock().realtime();
  for (size_t i = 0; i < puffs.size() && i < flights_.size(); ++i) {
    engine::SpriteRenderer* puff = puffs[i].get();
    if (!puff || !puff->object().activeSelf()) continue;
    const Flight& flight = flights_[i];
    const float t = seconds > 0 ? float(now - flight.startedAt) / seconds : 1;
    if (t >= 1) {
      puff->object().SetActive(false);
      continue;
    }
    const float eased = EaseOut(t);
    const engine::Vec2 at = flight.from + flight.drift * eased;
    puff->transform().SetPosition({at.x, at.y, puff->transform().position().z});
    const float size = flight.size * (0.5f + 0.7f * eased);
    puff->transform().SetLocalScale({size, size, 1});
    puff->color.a = 0.9f * (1 - t) * (1 - t);
  }
}
