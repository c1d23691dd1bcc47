#pragma once
#include <string_view>

#include "scene/PooledList.h"
#include "ui/menus/EndgameMissionImage.h"

// The mission list of a result screen: one EndgameMissionImage row per mission of the profile,
// in the profile's order, from the object pool. A result screen holds one and binds it to its
// container and its row template field:
//
//   EndgameMissionList missions;
//   void ModeLoseScreen::Bind(engine::ui::NodeBinder& b) { missions.Bind(b, "content", "questObj"); }
//   void ModeLoseScreen::UpdateInformation() { ...; missions.Show(); }
//
// and its screen file makes that template from the shared row of common.json, at the size its
// list wants, with a scrolling container:
//
//   "templates": {"questObj": {"use": "endgameMission", "with": {"size": [500, 54]}}},
//   ... {"name": "content", "rect": {...}, "image": {"color": "#00000000"}, "scrollList": {"spacing": 10}}
//
// The rows are named after the field and their place (".../content/Content/questObj0").
class EndgameMissionList {
 public:
  void Bind(engine::ui::NodeBinder& b, std::string_view containerField, std::string_view templateField) {
    rows_.Bind(b, containerField, templateField);
  }
  // The rows shown before go back to the pool; then a row for each mission of the profile.
  void Show();
  const std::vector<engine::Handle<EndgameMissionImage>>& rows() const { return rows_.rows(); }

 private:
  PooledList<EndgameMissionImage> rows_;
};
