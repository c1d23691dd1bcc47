#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// What plays on one track.
struct TrackEntry {
  int trackIndex = 0;
  std::string animationName;
  bool loop = false;
  float time = 0;  // seconds into the animation
};

struct SkeletonAnimationSettings {
  bool unscaledTime = true;  // interface animations move while the game is frozen
  float timeScale = 1;
};

// A small skeletal-style player for widgets: builds its parts as child objects (each with an
// image of its sprite, sized natively, at its rest pose) and plays named animations of part
// transforms on numbered tracks. Each frame the parts return to their rest pose and the
// tracks apply in ascending order, so a higher track wins on what it animates. A track played
// once fires onComplete when it reaches its end and holds its last pose; a looping track never
// completes. An animation that names a skin dresses the parts in its pictures when it starts;
// they keep them until another skin is put on.
class SkeletonAnimation : public Component {
 public:
  UiEvent<const TrackEntry&> onComplete;

  explicit SkeletonAnimation(std::shared_ptr<const anim::SkeletonData> skeleton = nullptr,
                             SkeletonAnimationSettings settings = {});

  SkeletonAnimationSettings& settings() { return settings_; }
  const std::shared_ptr<const anim::SkeletonData>& data() const { return skeleton_; }
  // Replaces the parts with the new skeleton's (sprites come from the scene's SpriteCache).
  void SetSkeleton(std::shared_ptr<const anim::SkeletonData> skeleton);

  // Plays the animation on the track from its start, replacing what the track played. An
  // unknown name leaves the track as it was, says so on stderr and returns nullptr.
  const TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
  bool HasAnimation(std::string_view name) const { return skeleton_ && skeleton_->FindAnimation(name); }
  void ClearTrack(int track);
  void ClearTracks();
  const TrackEntry* GetCurrent(int track) const;

  Object* FindPart(std::string_view name) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Playing {
    TrackEntry entry;
    const anim::SkeletonAnimationData* animation = nullptr;
    bool completed = false;
  };
  void BuildParts();
  void ApplyPose();
  void Dress();  // the parts in the current skin's pictures

  std::shared_ptr<const anim::SkeletonData> skeleton_;
  SkeletonAnimationSettings settings_;
  std::vector<Handle<Object>> parts_;  // in the skeleton's part order
  std::map<int, Playing> tracks_;
  const anim::SkeletonSkin* skin_ = nullptr;
  bool built_ = false;
};

}  // namespace engine::ui
