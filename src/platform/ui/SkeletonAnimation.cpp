/*
 * Builds a tree of child objects from skeleton data and poses them from the playing tracks.
 * Starting or clearing a track and each Update with tracks end in ApplyPose, which works the pose
 * out afresh from the rest values and the track times, so nothing accumulates between frames.
 * Skins are separate: they change pictures, not the pose, and outlast the track that put them on.
 * parts_ must match the skeleton's part list index by index.
 */
#include "platform/ui/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TrackWriter.h"

namespace engine::ui {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const anim::SkeletonData> skeleton, SkeletonAnimationSettings settings)
    : skeleton_(std::move(skeleton)), settings_(settings) {}

// SetSkeleton may have built the parts already, before Awake ran.
void SkeletonAnimation::Awake() {
  if (!built_) BuildParts();
}

void SkeletonAnimation::SetSkeleton(std::shared_ptr<const anim::SkeletonData> skeleton) {
  skeleton_ = std::move(skeleton);
  // The tracks and the skin point into the old skeleton's data, so they must go before anything
  // poses or dresses the new parts.
  tracks_.clear();
  skin_ = nullptr;
  BuildParts();
}

void SkeletonAnimation::BuildParts() {
  for (const Handle<Object>& part : parts_)
    if (part) scene().Destroy(*part);
  parts_.clear();
  built_ = true;
  if (!skeleton_) return;
  SpriteCache* sprites = scene().GetService<SpriteCache>();
  for (const anim::SkeletonPart& data : skeleton_->parts) {
    const auto& parts = skeleton_->parts;
    const auto parentData = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.name == data.parent; });
    const bool hung = parentData != parts.end();
    // A parent must come before its children in the skeleton's list, since FindPart sees only the
    // parts made so far. A part whose parent name matches no part hangs from this object.
    Object& part = scene().CreateObject(data.name, hung ? FindPart(data.parent) : &object());
    auto& rt = part.AddComponent<RectTransform>();
    // Anchored at the parent's pivot, so a part's position counts from the point its parent
    // turns about.
    rt.SetFixed(hung ? parentData->pivot : Vec2{0.5f, 0.5f}, {0, 0});
    rt.SetPivot(data.pivot);
    if (!data.sprite.empty() && sprites) {
      auto& image = part.AddComponent<Image>(sprites->Load(data.sprite));
      image.raycastTarget = false;
      image.SetNativeSize();
    }
    // Parts without a sprite are entered too, or the indices ApplyPose pairs with the rest data
    // would shift.
    parts_.emplace_back(&part);
  }
  // Dressing comes first because it may add images, and ApplyPose then gives those their rest
  // alpha as well.
  Dress();
  ApplyPose();
}

// Touches only the parts the skin names; the others keep the picture they had. Names that match no
// part are skipped.
void SkeletonAnimation::Dress() {
  SpriteCache* sprites = scene().GetService<SpriteCache>();
  if (!skin_ || !sprites) return;
  for (const auto& [partName, art] : skin_->sprites) {
    Object* part = FindPart(partName);
    if (!part) continue;
    Image* image = part->GetComponent<Image>();
    if (!image) {
      image = &part->AddComponent<Image>();
      image->raycastTarget = false;
    }
    // The size is taken again after each change, as the new picture may differ from the old one.
    image->SetSprite(sprites->Load(art));
    image->SetNativeSize();
  }
}

// Matches the object's current name, so renaming a part cuts it off from its tracks and skins. Of
// equal names the first in skeleton order wins.
Object* SkeletonAnimation::FindPart(std::string_view name) const {
  for (const Handle<Object>& part : parts_)
    if (part && part->name() == name) return part.get();
  return nullptr;
}

const TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  const anim::SkeletonAnimationData* animation = skeleton_ ? skeleton_->FindAnimation(name) : nullptr;
  if (!animation) {
    std::fprintf(stderr, "skeleton %s: no animation named \"%.*s\"\n", object().Path().c_str(),
                 static_cast<int>(name.size()), name.data());
    return nullptr;
  }
  Playing& playing = tracks_[track];
  // A fresh entry resets both the time and the completed flag, so the same animation can play and
  // complete again.
  playing = Playing{TrackEntry{track, animation->name, loop, 0}, animation, false};
  if (!animation->skin.empty()) {
    skin_ = skeleton_->FindSkin(animation->skin);
    Dress();
  }
  ApplyPose();
  // Points into the map, where other tracks coming and going do not move it. It is valid until
  // this track is cleared or the skeleton replaced; a new animation on the track overwrites what
  // it shows.
  return &playing.entry;
}

// What the track animated falls back to lower tracks or the rest pose at once, without onComplete.
void SkeletonAnimation::ClearTrack(int track) {
  tracks_.erase(track);
  ApplyPose();
}

void SkeletonAnimation::ClearTracks() {
  tracks_.clear();
  ApplyPose();
}

const TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : &it->second.entry;
}

void SkeletonAnimation::ApplyPose() {
  if (!skeleton_) return;
  // Every part returns to rest first, so a property that no track animates any more does not keep
  // its last value.
  for (size_t i = 0; i < parts_.size() && i < skeleton_->parts.size(); ++i) {
    Object* part = parts_[i].get();
    if (!part) continue;
    const anim::SkeletonPart& rest = skeleton_->parts[i];
    part->transform().SetLocalPosition({rest.position, 0});
    part->transform().SetLocalRotation(rest.rotation);
    part->transform().SetLocalScale({rest.scale.x, rest.scale.y, 1});
    for (const auto& component : part->components())
      if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->SetAlpha(rest.alpha);
  }
  for (const auto& [index, playing] : tracks_) {
    const anim::SkeletonAnimationData& animation = *playing.animation;
    float t = playing.entry.time;
    // With a duration of 1, time 2.5 becomes 0.5 in a loop and 1 when played once. A looping
    // animation of zero length takes the clamp instead, since fmod by 0 gives no number.
    if (playing.entry.loop && animation.duration > 0)
      t = std::fmod(t, animation.duration);
    else if (t > animation.duration)
      t = animation.duration;
    for (const anim::PropertyTrack& track : animation.tracks)
      if (Object* part = FindPart(track.path)) ApplyTrackTo(track, *part, t);
  }
}

void SkeletonAnimation::Update() {
  if (tracks_.empty()) return;
  const Clock& clock = scene().clock();
  const float dt = static_cast<float>(settings_.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime()) *
                   settings_.timeScale;
  std::vector<TrackEntry> completed;
  for (auto& [index, playing] : tracks_) {
    playing.entry.time += dt;
    // The time keeps growing past the end, so without the flag this would hold again every frame
    // and onComplete would repeat.
    if (!playing.entry.loop && !playing.completed && playing.entry.time >= playing.animation->duration) {
      playing.completed = true;
      completed.push_back(playing.entry);
    }
  }
  ApplyPose();
  // Handlers may start or clear tracks, so they run after the pose, on copies.
  for (const TrackEntry& entry : completed) onComplete.Invoke(entry);
}

}  // namespace engine::ui
