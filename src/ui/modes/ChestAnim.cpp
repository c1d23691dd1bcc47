/*
 * Plays a chest's closed loop or its opening by design number, and reveals the reward pictures
 * when an opening ends. The names are read and checked in Bind, then looked up through kNameFields
 * by PlayClosed, PlayOpening and IsOpening. The end of an animation arrives through the skeleton's
 * onComplete.
 */
#include "ui/modes/ChestAnim.h"

#include "platform/core/Object.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/SkeletonAnimation.h"
#include "profile/GameManager.h"

// Order matters: design d has its closed name at 2 * (d - 1) and its opening name right after.
// Design 3 gives 4 and 5, h3_1 and h3_2.
const std::array<ChestAnim::NameField, 2 * ChestAnim::kDesigns> ChestAnim::kNameFields = {{
    {"h1_1", &ChestAnim::h1_1}, {"h1_2", &ChestAnim::h1_2}, {"h2_1", &ChestAnim::h2_1}, {"h2_2", &ChestAnim::h2_2},
    {"h3_1", &ChestAnim::h3_1}, {"h3_2", &ChestAnim::h3_2}, {"h4_1", &ChestAnim::h4_1}, {"h4_2", &ChestAnim::h4_2},
    {"h5_1", &ChestAnim::h5_1}, {"h5_2", &ChestAnim::h5_2}, {"h6_1", &ChestAnim::h6_1}, {"h6_2", &ChestAnim::h6_2},
    {"h7_1", &ChestAnim::h7_1}, {"h7_2", &ChestAnim::h7_2},
}};

void ChestAnim::Bind(engine::ui::NodeBinder& b) {
  b.Bind(skeleton, "skeleton");
  b.Bind(coin, "coin");
  // Not each chest has a coin2, so uses of it are guarded by a null check.
  b.BindOptional(coin2, "coin2");
  b.Bind(gem, "gem");
  // A name the skeleton lacks would leave a claim screen's chest still: it stops the start instead.
  for (const auto& [key, field] : kNameFields) {
    b.Value(this->*field, key);
    if (!skeleton->HasAnimation(this->*field))
      b.Fail(key, "names no animation of the chest's skeleton: \"" + this->*field + "\"");
  }
}

void ChestAnim::Awake() {
  skeleton->onComplete.AddListener(*this, [this](const engine::ui::TrackEntry& entry) { OnComplete(entry); });
}

void ChestAnim::Play(const std::string& name, bool loop) {
  skeleton->ClearTrack(0);
  skeleton->SetAnimation(0, name, loop);
}

void ChestAnim::PlayClosed(int design) {
  // A design outside 1 to kDesigns leaves the current animation running.
  if (design >= 1 && design <= kDesigns) Play(this->*kNameFields[2 * (design - 1)].second, true);
}

void ChestAnim::PlayOpening(int design) {
  if (design >= 1 && design <= kDesigns) Play(this->*kNameFields[2 * (design - 1) + 1].second, false);
}

bool ChestAnim::IsOpening(const std::string& name) const {
  // Odd positions hold the opening names.
  for (size_t i = 1; i < kNameFields.size(); i += 2)
    if (this->*kNameFields[i].second == name) return true;
  return false;
}

void ChestAnim::OnComplete(const engine::ui::TrackEntry& entry) {
  // The closed loop reports here too, and must not reveal the reward.
  if (!IsOpening(entry.animationName)) return;
  // On floor 1 a chest with coin2 shows that alone; otherwise coin and gem appear together.
  const bool onlyCoin2 = coin2 && GameManager::ins->OneForAllFloor() == 1;
  if (coin2) coin2->SetActive(onlyCoin2);
  coin->SetActive(!onlyCoin2);
  gem->SetActive(!onlyCoin2);
}
