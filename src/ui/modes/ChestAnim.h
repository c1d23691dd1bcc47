#pragma once
#include <array>
#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"

namespace engine {
class Object;
}
namespace engine::ui {
class SkeletonAnimation;
struct TrackEntry;
}  // namespace engine::ui

// The reward chest of the claim screens: a closed, looping pose and a one-shot opening for
// each of seven designs, played on track 0 of its skeleton. When an opening ends it reveals
// the reward pictures: only `coin2` when the chest has one and the first one-for-all floor has
// just been won, `coin` and `gem` otherwise. Nothing here hides them again.
class ChestAnim : public engine::Component, public engine::ui::Bindable {
 public:
  static constexpr int kDesigns = 7;

  // Animation names from the screen file's values: closed and opening of each design in turn.
  std::string h1_1, h1_2, h2_1, h2_2, h3_1, h3_2, h4_1, h4_2, h5_1, h5_2, h6_1, h6_2, h7_1, h7_2;
  engine::Handle<engine::ui::SkeletonAnimation> skeleton;
  engine::Handle<engine::Object> coin;
  engine::Handle<engine::Object> coin2;  // may be absent
  engine::Handle<engine::Object> gem;

  // Each clears track 0 and plays one animation there: _1 looping, _2 once.
  void H1_1() { Play(h1_1, true); }
  void H1_2() { Play(h1_2, false); }
  void H2_1() { Play(h2_1, true); }
  void H2_2() { Play(h2_2, false); }
  void H3_1() { Play(h3_1, true); }
  void H3_2() { Play(h3_2, false); }
  void H4_1() { Play(h4_1, true); }
  void H4_2() { Play(h4_2, false); }
  void H5_1() { Play(h5_1, true); }
  void H5_2() { Play(h5_2, false); }
  void H6_1() { Play(h6_1, true); }
  void H6_2() { Play(h6_2, false); }
  void H7_1() { Play(h7_1, true); }
  void H7_2() { Play(h7_2, false); }

  // The closed pose or the opening of design 1 to 7 (H1_1 ... H7_1, H1_2 ... H7_2), as the
  // claim screens pick it by the map or floor just won; any other number leaves the chest as it is.
  void PlayClosed(int design);
  void PlayOpening(int design);

  // The skeleton's animation-complete handler: an opening's end reveals the reward.
  void OnComplete(const engine::ui::TrackEntry& entry);

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  // The first activation subscribes OnComplete to the skeleton for good.
  void Awake() override;

 private:
  using NameField = std::pair<const char*, std::string ChestAnim::*>;
  // The fourteen name fields in declared order: design d's closed pose at 2(d - 1), its opening after it.
  static const std::array<NameField, 2 * kDesigns> kNameFields;

  void Play(const std::string& name, bool loop);
  bool IsOpening(const std::string& name) const;
};
