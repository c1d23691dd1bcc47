#include "ui/menus/UIChange.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/ScrollList.h"
#include "profile/GameManager.h"
#include "scene/Poolers.h"
#include "ui/menus/HeroChange.h"

void UIChange::Bind(engine::ui::NodeBinder& b) {
  b.Bind(contentTrn, "contentTrn");
  // A scrolling list keeps its rows in its own content container, just below the field.
  if (auto* list = contentTrn->GetComponent<engine::ui::ScrollList>()) {
    list_ = list;
    contentTrn = &list->content();
  }
  b.Bind(characterObj, "characterObj");
  b.Bind(closeBtn, "closeBtn");
}

void UIChange::Awake() { closeBtn->onClick.AddListener(*this, [this] { Close(); }); }

void UIChange::UpdateInformation() {
  ControlUI::UpdateInformation();
  engine::Object& content = *contentTrn;
  for (engine::Object* row : content.children()) row->SetActive(false);
  const auto& characters = GameManager::ins->Characters();
  HeroChange* first = nullptr;
  for (size_t index = 0; index < characters.size(); ++index) {
    if (!characters[index].unlocked) continue;
    PoolItem* item = Poolers::Ins->GetObject(*characterObj, &content);
    // Rows are named after the template and their place, so scripts and people can find them.
    item->object().SetName(characterObj->name + std::to_string(index));
    item->object().SetSiblingIndex(static_cast<int>(index));
    if (auto* row = dynamic_cast<HeroChange*>(item)) {
      row->OnSpawn(static_cast<int>(index));
      if (!first) first = row;
    }
  }
  if (engine::ui::ScrollList* list = list_.get()) list->ScrollToStart();
  if (auto* scope = object().GetComponent<engine::ui::FocusScope>()) scope->defaultFocus = first ? first->changeBtn.get() : nullptr;
}

void UIChange::OnDescendantFocused(engine::Object& focused) {
  if (engine::ui::ScrollList* list = list_.get()) list->ScrollIntoView(focused);
}
