/*
 * Plays controller states on numbered layers and writes their tracks to the animator's object.
 * Play looks a state up by name or hash, and Start puts it on a layer; Update advances each
 * layer's normalized time, where 1 is one full length. Both finish through Sample, which applies
 * the tracks at the current times.
 */
#include "platform/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/TrackWriter.h"

namespace engine::ui {

// Hashing unsigned bytes gives the same result whether char is signed or not; the returned int may
// be negative.
int Animator::StringToHash(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

bool Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
  return Start(controller_ ? controller_->Find(state) : nullptr, layer, normalizedTime);
}

bool Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
  return Start(controller_ ? controller_->FindByHash(stateHash) : nullptr, layer, normalizedTime);
}

bool Animator::Start(const AnimatorState* state, int layer, std::optional<float> normalizedTime) {
  if (!state) return false;
  Playback& playback = layers_[std::max(0, layer)];
  // Without a time, replaying the current state keeps its progress: at 0.4 it stays at 0.4, while
  // a different state begins at 0.
  if (normalizedTime)
    playback.normalizedTime = *normalizedTime;
  else if (playback.state != state)
    playback.normalizedTime = 0;
  playback.state = state;
  // Applied at once, so the new pose does not wait for the next Update.
  Sample();
  return true;
}

// The explicit 0 restarts the state on each enable instead of continuing where it stood.
void Animator::OnEnable() {
  if (!settings_.playOnEnable.empty()) Play(settings_.playOnEnable, 0, 0.0f);
}

std::string Animator::currentState(int layer) const {
  auto it = layers_.find(std::max(0, layer));
  return it == layers_.end() || !it->second.state ? std::string() : it->second.state->name;
}

float Animator::normalizedTime(int layer) const {
  auto it = layers_.find(std::max(0, layer));
  return it == layers_.end() ? 0 : it->second.normalizedTime;
}

void Animator::Update() {
  if (layers_.empty()) return;
  const Clock& clock = scene().clock();
  const double dt = settings_.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
  std::vector<std::string> ended;
  for (auto& [layer, playback] : layers_) {
    if (!playback.state) continue;
    const float before = playback.normalizedTime;
    // With length 2, speed 1 and a step of 0.5 seconds this adds 0.25. The value is not wrapped
    // here, so a looping state runs past 1.
    playback.normalizedTime += static_cast<float>(dt * speed_ / playback.state->length);
    // Testing the crossing reports an end once; the state stays on its layer afterwards, holding
    // its last pose.
    if (!playback.state->loop && before < 1 && playback.normalizedTime >= 1) ended.push_back(playback.state->name);
  }
  Sample();
  // Handlers may play other states, which changes the layers: they run last, on copies.
  for (const std::string& name : ended) onStateEnd.Invoke(name);
}

void Animator::Sample() {
  for (const auto& [layer, playback] : layers_) {
    const AnimatorState* state = playback.state;
    if (!state) continue;
    float t = playback.normalizedTime;
    // Looping keeps the fraction, so 2.25 samples at 0.25 and -0.25 at 0.75; otherwise 1.3 holds
    // at 1.
    if (state->loop)
      t -= std::floor(t);
    else
      t = std::clamp(t, 0.0f, 1.0f);
    // Tracks are given seconds: 0.25 of a state of length 2 is 0.5.
    for (const anim::PropertyTrack& track : state->tracks) ApplyTrack(track, object(), t * state->length);
  }
}

}  // namespace engine::ui
