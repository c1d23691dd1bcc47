/*
 * Gathers the positions of the profile's unlocked characters and shows a pooled row for each, in
 * profile order.
 */
#include "ui/menus/UIChange.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "profile/GameManager.h"

void UIChange::Bind(engine::ui::NodeBinder& b) {
  characters.Bind(b, "contentTrn", "characterObj");
  b.Bind(closeBtn, "closeBtn");
}

void UIChange::Awake() { closeBtn->onClick.AddListener(*this, [this] { Close(); }); }

void UIChange::UpdateInformation() {
  ControlUI::UpdateInformation();
  const auto& owned = GameManager::ins->Characters();
  std::vector<int> ids;
  // The position itself is the id: with only 0 and 2 unlocked, ids becomes {0, 2}.
  for (size_t index = 0; index < owned.size(); ++index)
    if (owned[index].unlocked) ids.push_back(static_cast<int>(index));
  characters.Show(ids);
}
