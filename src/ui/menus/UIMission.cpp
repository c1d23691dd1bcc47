/*
 * Rebuilds the missions list on each refresh from the profile's current set.
 */
#include "ui/menus/UIMission.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "profile/GameManager.h"

void UIMission::Bind(engine::ui::NodeBinder& b) {
  missions.Bind(b, "content", "missionPrfb");
  b.Bind(closeBtn, "closeBtn");
}

void UIMission::Awake() { closeBtn->onClick.AddListener(*this, [this] { Close(); }); }

void UIMission::UpdateInformation() {
  ControlUI::UpdateInformation();
  std::vector<int> ids;
  // Rows are given only mission ids, in the order Missions() returns them; Show then makes the
  // list match.
  for (const Mission& mission : GameManager::ins->Missions()) ids.push_back(mission.id);
  missions.Show(ids);
}
