#include "ui/modes/ShowCharacter.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"
#include "profile/GameManager.h"

void ShowCharacter(engine::ui::Image& image, engine::ui::Text& name, int characterId) {
  const auto& characters = GameManager::ins->characterData.characterData;
  if (characterId < 0 || characterId >= static_cast<int>(characters.size())) return;
  const CharacterInformation& character = characters[static_cast<size_t>(characterId)];
  image.SetSprite(engine::ui::widgets::Art(image.scene(), character.shopImage));
  name.SetText(character.characterName);
}
