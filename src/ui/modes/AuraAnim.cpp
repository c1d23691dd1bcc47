/*
 * Loops the four glow layers on separate tracks, so they play at once.
 */
#include "ui/modes/AuraAnim.h"

#include "platform/ui/NodeBinder.h"
#include "platform/ui/SkeletonAnimation.h"

void AuraAnim::Bind(engine::ui::NodeBinder& b) {
  // Bound before the names, because each name is checked against this skeleton.
  b.Bind(anim, "anim");
  for (auto [key, field] : {std::pair{"a1", &a1}, {"a1_2", &a1_2}, {"a3", &a3}, {"decor1", &decor1}}) {
    b.Value(*field, key);
    if (!anim->HasAnimation(*field)) b.Fail(key, "names no animation of the aura's skeleton: \"" + *field + "\"");
  }
}

void AuraAnim::Play() {
  A1();
  A1_2();
  A3();
  Decor1();
}

void AuraAnim::Loop(int track, const std::string& name) {
  // Drops what the track was playing, so the layer starts afresh.
  anim->ClearTrack(track);
  anim->SetAnimation(track, name, true);
}
