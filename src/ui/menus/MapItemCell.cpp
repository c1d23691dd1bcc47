/*
 * Draws one reusable cell of the map carousel and passes its presses on. An item index arrives
 * through UpdateContent and leads by way of the carousel's data to a catalog row and its icon; a
 * position arrives separately and picks a point of the animation. The chosen map is read from the
 * map screen at each content update, so a cell's icon follows a new choice at its next update.
 */
#include "ui/menus/MapItemCell.h"

#include <cctype>
#include <string>

#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"
#include "ui/menus/ChangeMapScrollView.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChangeMap.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"

int MapItemCell::scrollTriggerHash = engine::ui::Animator::StringToHash("scroll");

void MapItemCell::Bind(engine::ui::NodeBinder& b) {
  b.BindOwn(animator);
  b.Bind(changeButton, "changeButton");
}

void MapItemCell::Awake() { changeButton->onClick.AddListener(*this, [this] { OnPressedCell(); }); }

ChangeMapScrollView* MapItemCell::carousel() const {
  return view() ? view()->object().GetComponent<ChangeMapScrollView>() : nullptr;
}

void MapItemCell::OnPressedCell() {
  if (ChangeMapScrollView* c = carousel(); c && c->context() && c->context()->OnPressedCell)
    c->context()->OnPressedCell(*this);
}

// Cells are named after the item they show (mapCell0, mapCell1, ...), so scripts and people
// find a map's cell whatever the drawing order.
void MapItemCell::UpdateContent(int dataIndex) {
  // The old number comes off first: a cell named mapCell3 that now shows item 12 becomes
  // mapCell12, where plain appending would give mapCell312.
  std::string name = object().name();
  while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.pop_back();
  object().SetName(name + std::to_string(dataIndex));
  const ChangeMapScrollView* c = carousel();
  if (c && dataIndex >= 0 && dataIndex < static_cast<int>(c->data().size())) UpdateContent(c->data()[dataIndex]);
}

void MapItemCell::UpdateContent(const ChangeMapData& itemData) {
  const auto& rows = GameManager::ins->mapData.mapData;
  if (itemData.id < 0 || itemData.id >= static_cast<int>(rows.size())) return;
  const MapInformation& map = rows[itemData.id];
  const bool selected = itemData.id == UI::ins->mainMenu->twoPlayer->changeMap->mapSelected;
  if (selected) object().SetAsLastSibling();
  changeButton->SetFace(engine::ui::widgets::Art(scene(), selected ? map.changedMapIcon : map.changeMapIcon));
}

void MapItemCell::UpdatePosition(float position) {
  // Kept even when there is no animator to pose, because OnEnable applies the stored position
  // again.
  currentPosition = position;
  if (engine::ui::Animator* a = animator.get()) {
    a->Play(scrollTriggerHash, 0, position);
    a->SetSpeed(0);
  }
}
