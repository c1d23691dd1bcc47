#pragma once

namespace engine {
class Object;
}
namespace engine::anim {
struct PropertyTrack;
}

namespace engine::ui {

// Plays an animation track on widgets: writes the track's value at `time` to what it animates
// (the transform, the colour or alpha of every image and text, or the image's art).

// The track's target under `root`, found by the track's path; a missing one is skipped.
void ApplyTrack(const anim::PropertyTrack& track, Object& root, float time);
// This object itself. Sprites load through the scene's SpriteCache; without one (headless
// tests) the swap is skipped.
void ApplyTrackTo(const anim::PropertyTrack& track, Object& target, float time);

}  // namespace engine::ui
