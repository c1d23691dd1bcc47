/*
 * Lists the catalog characters sold for this tab's cost and keeps the list usable while its rows
 * change. UpdateInformation chooses the characters and builds the rows anew; UpdateRows only
 * redraws the rows already there, then puts the focus back on or near the row that had it.
 */
#include "ui/menus/UIChangeCharacterList.h"

#include <optional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiInput.h"
#include "profile/GameManager.h"

void UIChangeCharacterList::Bind(engine::ui::NodeBinder& b) { characters.Bind(b, "content", "characterImage"); }

bool UIChangeCharacterList::Sells(const CharacterInformation& character) const {
  // A coin character priced 0 is left out; the price is not looked at for the other costs.
  return character.cost == cost_ && !(cost_ == Cost::Coin && character.price == 0);
}

void UIChangeCharacterList::UpdateInformation() {
  ControlUI::UpdateInformation();
  std::vector<int> ids;
  for (const CharacterInformation& character : GameManager::ins->characterData.characterData)
    if (Sells(character)) ids.push_back(character.id);
  characters.Show(ids);
}

void UIChangeCharacterList::UpdateRows() {
  // A video can end after the player has left this tab, and the rows are then left alone.
  if (!object().activeInHierarchy()) return;
  // Noted before the redraw, which can make the focused button unpressable.
  const std::optional<size_t> focused = FocusedRow();
  for (const engine::Handle<ImageCharacterShop>& row : characters.rows()) row->OnSpawn();
  if (focused) KeepFocusNear(*focused);
}

std::optional<size_t> UIChangeCharacterList::FocusedRow() const {
  const engine::ui::Selectable* focused = engine::ui::UiInput::Of(scene()).focused();
  if (!focused) return std::nullopt;
  const auto& rows = characters.rows();
  for (size_t position = 0; position < rows.size(); ++position)
    if (focused == rows[position]->buyBtn.get()) return position;
  return std::nullopt;
}

// A row that came into use cannot be pressed and so cannot keep the focus: a neighbour takes it,
// the nearest first, and the list stays about where the player was.
void UIChangeCharacterList::KeepFocusNear(size_t position) {
  const auto& rows = characters.rows();
  engine::ui::UiInput& input = engine::ui::UiInput::Of(scene());
  const auto take = [&](size_t at) {
    engine::ui::Button* button = at < rows.size() ? rows[at]->buyBtn.get() : nullptr;
    return button && button->CanFocus() && input.SetFocus(button);
  };
  // From position 2 of 4 rows the order is 2, 3, 1, 0: the row itself, then the one after before
  // the one before. Places past the end give no button, and the distance check keeps the unsigned
  // subtraction from wrapping below zero.
  for (size_t distance = 0; distance < rows.size(); ++distance)
    if (take(position + distance) || (distance <= position && take(position - distance))) return;
}

void UIChangeCharacterList::ScrollToStart() {
  if (engine::ui::ScrollList* list = characters.scrollList()) list->ScrollToStart();
}
