#pragma once
#include <array>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "ui/menus/ControlUI.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

// The ladder: seven map buttons on a path, fought in order. Only the current map (the
// profile's RumbleMap) can be pressed, and it bobs; the maps passed are tinted grey with their
// markers, the ones ahead stay white. A finished ladder (7) starts again at its first map here,
// which advances the mission of clearing it.
class UIMainRumble : public ControlUI {
 public:
  static constexpr int kMaps = 7;

  engine::Handle<engine::ui::Button> backBtn;
  engine::Handle<engine::ui::Button> cityBtn, underTheSeaBtn, volcanoBtn, desertBtn, jungleBtn, hamburgerBtn, candyBtn;
  float speed = 1;   // design pixels of one bobbing step
  float time = 0.03f;  // game seconds between the steps of maps 1 to 6
  std::vector<engine::Vec2> pos;  // the rest place of each map button, by ladder index
  std::vector<engine::Vec2> portraitPos;  // the same while the screen is held upright
  engine::Handle<engine::ui::Image> d1, d2, d3, d4, d5, d6, d7;
  engine::Color passedTint{0.28f, 0.28f, 0.28f, 1};
  // By ladder index: the tick on a passed map, the lock on a map ahead; and the glow that
  // stands behind the map to fight.
  std::vector<engine::Handle<engine::Object>> ticks, locks;
  engine::Handle<engine::Object> glow;

  // The first map's button bobs a frame a step over 28 steps, the others `time` a step over 11.
  static constexpr int kFirstMapSteps = 28;
  static constexpr int kMapSteps = 11;

  void UpdateInformation() override;
  // The press of each map button: the briefing of that map.
  void City() { Brief(0); }
  void UnderTheSea() { Brief(1); }
  void Volcano() { Brief(2); }
  void Desert() { Brief(3); }
  void Jungle() { Brief(4); }
  void Hamburger() { Brief(5); }
  void Candy() { Brief(6); }
  // Starts the bobbing of the current map's button.
  void Anim();
  engine::Routine IAnim();

  // pos, or portraitPos while the screen's canvas is upright.
  const std::vector<engine::Vec2>& RestPlaces() const;

  engine::ui::Button& mapButton(int index) const;
  engine::ui::Image& marker(int index) const;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  // A turn of the screen puts the maps at their places for the new shape and bobs on from there.
  void Update() override;

 private:
  using ButtonField = std::pair<const char*, engine::Handle<engine::ui::Button> UIMainRumble::*>;
  using MarkerField = std::pair<const char*, engine::Handle<engine::ui::Image> UIMainRumble::*>;
  static const std::array<ButtonField, kMaps> kButtons;
  static const std::array<MarkerField, kMaps> kMarkers;
  using Press = void (UIMainRumble::*)();
  static const std::array<Press, kMaps> kPresses;

  void Brief(int mapIndex);
  // The buttons back at their rest places, the glow behind the current map.
  void Place();

  engine::RoutineHandle bobbing_;
  bool placedUpright_ = false;
};
