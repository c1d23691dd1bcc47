/*
 * Turns a collision's impact speed into a loudness and plays the thud with it, ignoring contacts
 * that are neither arena nor another fighter.
 */
#include "fighters/BodyImpact.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "match/Tags.h"
#include "platform/core/Collision.h"
#include "platform/core/Object.h"

namespace {
constexpr float kSoftest = 0.3f;  // the loudness of the softest thud heard
}

float BodyImpact::Loudness(float impactSpeed) const {
  if (impactSpeed < thudSpeed) return 0;
  // Keeps a zero or negative span out of the division below.
  if (loudSpeed <= thudSpeed) return 1;
  // At the default speeds, 4.75 is halfway from 1.5 to 8: 0.3 + 0.7 * 0.5 = 0.65.
  return kSoftest + (1 - kSoftest) * std::clamp((impactSpeed - thudSpeed) / (loudSpeed - thudSpeed), 0.0f, 1.0f);
}

void BodyImpact::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!collision.other) return;
  const BodyImpact* part = collision.other->GetComponent<BodyImpact>();
  const bool arena = collision.otherTag == Tags::ground || collision.otherTag == Tags::wall;
  const bool otherFighter = part && part->fighter.get() != fighter.get();
  if (!arena && !otherFighter) return;
  const float loudness = Loudness(collision.impactSpeed);
  if (loudness > 0)
    if (AudioManager* audio = AudioManager::ins.get()) audio->PlayAudioClip(ClipType::thud, loudness);
}
