/*
 * Puts catalog characters on portraits and labels, with each lookup going through one range check.
 */
#include "ui/modes/ShowCharacter.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"

namespace {
// Null for an id outside the catalog: with 8 rows, 0 to 7 give a row, -1 and 8 give null. The
// negative test must precede the cast to size_t, which would turn -1 into a huge index.
const CharacterInformation* CatalogRow(int characterId) {
  const auto& characters = GameManager::ins->characterData.characterData;
  if (characterId < 0 || characterId >= static_cast<int>(characters.size())) return nullptr;
  return &characters[static_cast<size_t>(characterId)];
}
}  // namespace

void ShowCharacter(engine::ui::Image& image, engine::ui::Text& name, int characterId) {
  if (const CharacterInformation* character = CatalogRow(characterId)) {
    ShowPortrait(image, characterId);
    name.SetText(character->characterName);
  }
}

void ShowPortrait(engine::ui::Image& image, int characterId) {
  if (const CharacterInformation* character = CatalogRow(characterId))
    image.SetSprite(engine::ui::widgets::Art(image.scene(), character->shopImage));
}
