/*
 * Keeps a list of running tweens and moves them on once per Update, writing their tracks through
 * ApplyTrackTo. Starting a tween first drops those it conflicts with, so two never write the same
 * property in turn.
 */
#include "platform/ui/TweenRunner.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/TrackWriter.h"

namespace engine::ui {

namespace {
bool SharesAProperty(const std::vector<anim::PropertyTrack>& a, const std::vector<anim::PropertyTrack>& b) {
  for (const anim::PropertyTrack& x : a)
    for (const anim::PropertyTrack& y : b)
      if (anim::Overlaps(x.property, y.property)) return true;
  return false;
}
}  // namespace

int TweenRunner::Start(std::vector<anim::PropertyTrack> tracks, float seconds, TweenOptions options) {
  // Must come before the tracks are moved into the new tween below, as the comparison reads them.
  std::erase_if(tweens_, [&](const Playing& tween) { return SharesAProperty(tween.tracks, tracks); });
  // The 0 comes first on purpose: std::max returns its first argument when the comparison fails,
  // so NaN becomes 0.
  Playing tween{nextId_++, std::move(tracks), std::max(0.0f, seconds), 0, scene().clock().frameCount(),
                std::move(options)};
  Apply(tween);
  tweens_.push_back(std::move(tween));
  return tweens_.back().id;
}

void TweenRunner::Stop(int id) {
  std::erase_if(tweens_, [id](const Playing& tween) { return tween.id == id; });
}

bool TweenRunner::running(int id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const Playing& tween) { return tween.id == id; });
}

void TweenRunner::Apply(const Playing& tween) const {
  // Time past the end is cut off: 0.3 of 0.2 seconds gives 1, so the last value lands exactly. The
  // test also avoids dividing by zero.
  const float progress = tween.seconds > 0 ? std::min(tween.elapsed / tween.seconds, 1.0f) : 1.0f;
  for (const anim::PropertyTrack& track : tween.tracks) ApplyTrackTo(track, object(), progress);
}

void TweenRunner::Update() {
  const Clock& clock = scene().clock();
  std::vector<std::function<void()>> completed;
  for (auto it = tweens_.begin(); it != tweens_.end();) {
    // One started during this frame has not lived through any of it yet.
    if (it->startFrame != clock.frameCount())
      it->elapsed += static_cast<float>(it->options.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
    Apply(*it);
    if (it->elapsed < it->seconds) {
      ++it;
      continue;
    }
    // Moved out first, since the erase destroys the tween that holds it.
    if (it->options.onComplete) completed.push_back(std::move(it->options.onComplete));
    it = tweens_.erase(it);
  }
  // Callbacks may start or stop tweens here, so they run after the loop.
  for (const auto& callback : completed) callback();
}

}  // namespace engine::ui
