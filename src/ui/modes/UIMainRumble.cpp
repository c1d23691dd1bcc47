/*
 * Runs the ladder from the profile's map counter, which decides what can be pressed, how each map
 * is tinted and which button bobs. A refresh first turns a finished ladder back to its start, then
 * places the buttons, marks them and starts the bobbing. A frame check repeats the placing and
 * bobbing when the screen changes between upright and wide. Pressing a map hands its index to the
 * briefing.
 */
#include "ui/modes/UIMainRumble.h"

#include <string>

#include "audio/AudioManager.h"
#include "platform/core/HexColor.h"
#include "platform/core/Object.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "profile/GameManager.h"
#include "profile/MissionId.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/UIPopupRumble.h"
#include "ui/modes/UIRumble.h"

using engine::ui::Button;
using engine::ui::Image;

// The order here is the ladder order: a button's position in this table is its map index, and the
// marker and press tables below must follow the same order.
const std::array<UIMainRumble::ButtonField, UIMainRumble::kMaps> UIMainRumble::kButtons = {{
    {"cityBtn", &UIMainRumble::cityBtn},
    {"underTheSeaBtn", &UIMainRumble::underTheSeaBtn},
    {"volcanoBtn", &UIMainRumble::volcanoBtn},
    {"desertBtn", &UIMainRumble::desertBtn},
    {"jungleBtn", &UIMainRumble::jungleBtn},
    {"hamburgerBtn", &UIMainRumble::hamburgerBtn},
    {"candyBtn", &UIMainRumble::candyBtn},
}};

const std::array<UIMainRumble::MarkerField, UIMainRumble::kMaps> UIMainRumble::kMarkers = {{
    {"d1", &UIMainRumble::d1}, {"d2", &UIMainRumble::d2}, {"d3", &UIMainRumble::d3}, {"d4", &UIMainRumble::d4},
    {"d5", &UIMainRumble::d5}, {"d6", &UIMainRumble::d6}, {"d7", &UIMainRumble::d7},
}};

const std::array<UIMainRumble::Press, UIMainRumble::kMaps> UIMainRumble::kPresses = {
    &UIMainRumble::City,   &UIMainRumble::UnderTheSea, &UIMainRumble::Volcano, &UIMainRumble::Desert,
    &UIMainRumble::Jungle, &UIMainRumble::Hamburger,   &UIMainRumble::Candy,
};

void UIMainRumble::Bind(engine::ui::NodeBinder& b) {
  b.Bind(backBtn, "backBtn");
  for (const auto& [name, field] : kButtons) b.Bind(this->*field, name);
  for (const auto& [name, field] : kMarkers) b.Bind(this->*field, name);
  b.BindArray(ticks, "tick", kMaps);
  b.BindArray(locks, "lock", kMaps);
  b.Bind(glow, "glow");
  b.Value(speed, "speed");
  b.Value(time, "time");
  b.Value(pos, "pos", kMaps);
  b.Value(portraitPos, "portraitPos", kMaps);
  // The tint is read as text and parsed here, and a text that is no colour is reported under its
  // own key.
  std::string tint;
  b.Value(tint, "passedTint");
  const auto parsed = engine::ParseHexColor(tint);
  if (!parsed) b.Fail("passedTint", "must be a colour, \"#rrggbb\" or \"#rrggbbaa\"");
  passedTint = *parsed;
}

void UIMainRumble::Awake() {
  backBtn->onClick.AddListener(*this, [] { UI::ins->mainMenu->BackToHome(); });
  for (int k = 0; k < kMaps; ++k) {
    Button& button = mapButton(k);
    button.onClick.AddListener(*this, [this, k] { (this->*kPresses[k])(); });
    // The ladder's own tints tell passed maps from those ahead; the grey of a button that
    // cannot be pressed would darken the maps ahead too.
    button.look.disabled = engine::Color::White();
  }
}

// The lookup uses at, so an index outside 0 to 6 throws instead of reading past the table.
Button& UIMainRumble::mapButton(int index) const { return *(this->*kButtons.at(index).second); }
Image& UIMainRumble::marker(int index) const { return *(this->*kMarkers.at(index).second); }

void UIMainRumble::UpdateInformation() {
  ControlUI::UpdateInformation();
  GameManager& profile = *GameManager::ins;
  // This comes before anything reads the counter for drawing. Setting it to 0 also means that the
  // next refresh does not advance the mission again for the same finished ladder.
  if (profile.RumbleMap() == kMaps) {
    profile.SetRumbleMap(0);
    profile.AdvanceMission(MissionId::ClearRumbleLadder);
  }
  UI::ins->mainMenu->general->Show(false);
  UI::ins->mainMenu->generalSetting->Show(false);
  // Placing must come before Anim, since the bobbing adds to whatever position the button has when
  // it starts.
  Place();
  const int current = profile.RumbleMap();
  // With map 2 current, maps 0 and 1 are tinted and ticked, map 2 alone can be pressed, and maps 3
  // to 6 show locks.
  for (int k = 0; k < kMaps; ++k) {
    Button& button = mapButton(k);
    button.SetInteractable(k == current);
    const engine::Color tint = k < current ? passedTint : engine::Color::White();
    if (Image* face = button.image()) face->SetColor(tint);
    marker(k).SetColor(tint);
    ticks[k]->SetActive(k < current);
    locks[k]->SetActive(k > current);
  }
  glow->SetActive(current >= 0 && current < kMaps);
  // Keys and pads start on the map to fight.
  if (auto* scope = object().GetComponent<engine::ui::FocusScope>())
    if (current >= 0 && current < kMaps) scope->defaultFocus = &mapButton(current);
  Anim();
}

namespace {
// Walks from the screen up through its parents and asks the first canvas found; with no canvas at
// all the screen counts as not upright.
bool Upright(const engine::Object& screen) {
  for (const engine::Object* o = &screen; o; o = o->parent())
    if (const auto* canvas = o->GetComponent<engine::ui::Canvas>()) return canvas->portrait();
  return false;
}
}  // namespace

const std::vector<engine::Vec2>& UIMainRumble::RestPlaces() const { return Upright(object()) ? portraitPos : pos; }

// Remembers the shape it placed for, which is what Update compares against. The glow moves only
// when the counter names a map on the ladder.
void UIMainRumble::Place() {
  placedUpright_ = Upright(object());
  const std::vector<engine::Vec2>& places = RestPlaces();
  for (int k = 0; k < kMaps; ++k) mapButton(k).transform().SetLocalPosition(places[k]);
  const int current = GameManager::ins->RumbleMap();
  if (current >= 0 && current < kMaps) glow->transform().SetLocalPosition(places[current]);
}

// Anim has to follow Place here too. If the old routine ran on after 10 of its 28 steps, it would
// swing from 18 steps above the rest place to 10 below it, instead of from 0 to 28.
void UIMainRumble::Update() {
  if (Upright(object()) == placedUpright_) return;
  Place();
  Anim();
}

// The old routine is stopped first, as two at once would both move buttons.
void UIMainRumble::Anim() {
  StopRoutine(bobbing_);
  bobbing_ = StartRoutine(IAnim());
}

// The index is set before the briefing is shown, because the briefing's refresh reads it to choose
// what to display.
void UIMainRumble::Brief(int mapIndex) {
  AudioManager::ins->PlayButtonClick();
  UIPopupRumble& briefing = *UI::ins->mainMenu->rumble->popup;
  briefing.mapID = mapIndex;
  briefing.Show(true);
}

// Moves the current button by equal steps one way and then back, so each full round ends where it
// began. With speed 1 the first map travels 28 units, one per frame; with time 0.03 the others
// travel 11 units in about a third of a second. The map is read once, so a changed counter needs a
// new call of Anim.
engine::Routine UIMainRumble::IAnim() {
  co_await engine::NextFrame();
  const int current = GameManager::ins->RumbleMap();
  if (current < 0 || current >= kMaps) co_return;
  engine::Transform& bobbing = mapButton(current).transform();
  const bool first = current == 0;
  const int steps = first ? kFirstMapSteps : kMapSteps;
  for (;;) {
    for (const float direction : {1.f, -1.f}) {
      for (int i = 0; i < steps; ++i) {
        bobbing.SetLocalPosition(bobbing.localPosition() + engine::Vec3(0, direction * speed, 0));
        if (first)
          co_await engine::NextFrame();
        else
          co_await engine::WaitSeconds(time);
      }
    }
  }
}
