#include "ui/menus/ImageCharacterShop.h"

#include <string>

#include "match/GameController.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Text.h"
#include "profile/GameManager.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChangeCharacter.h"
#include "ui/menus/UIChangeCharacterList.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/modes/ShowCharacter.h"

namespace {

// Each cue on a layer of its own, so a refusal does not cut a video note short.
struct Cue {
  const char* state;
  int layer;
};
constexpr Cue kRefuse{ImageCharacterShop::kRefuseCue, 0};
constexpr Cue kVideoNote{ImageCharacterShop::kVideoNotFinishedCue, 1};

bool InCatalog(int id) {
  return id >= 0 && id < static_cast<int>(GameManager::ins->characterData.characterData.size()) &&
         id < static_cast<int>(GameManager::ins->Characters().size());
}
const CharacterInformation& Catalog(int id) { return GameManager::ins->characterData.characterData[size_t(id)]; }
Character& Record(int id) { return GameManager::ins->Characters()[size_t(id)]; }

UIChangeCharacterList& ListSelling(int id) { return UI::ins->mainMenu->changeCharacter->ListFor(Catalog(id).cost); }

// Bought: owned and in use at once, both stored.
void Unlock(int id) {
  Record(id).unlocked = true;
  GameManager::ins->SetUsedCharacter(id);
  GameManager::ins->SetCharacter();
}

// One video watched to its end; the view that reaches the price unlocks the character.
void CountView(int id) {
  Character& record = Record(id);
  record.videoValue += 1;
  if (record.videoValue >= Catalog(id).price) {
    record.unlocked = true;
    GameManager::ins->SetUsedCharacter(id);
  }
  GameManager::ins->SetCharacter();
  ListSelling(id).UpdateRows();
}

}  // namespace

void ImageCharacterShop::Bind(engine::ui::NodeBinder& b) {
  b.Bind(characterIcon, "characterIcon");
  b.Bind(characterName, "characterName");
  b.Bind(characterPrice, "characterPrice");
  b.Bind(costTypeImg, "costTypeImg");
  b.Bind(buyBtn, "buyBtn");
  b.Bind(buyVideo, "buyVideo");
  b.Bind(buyDiamondCoin, "buyDiamondCoin");
  b.Bind(diamond, "diamond");
  b.Bind(coin, "coin");
  b.Bind(tickImg, "tickImg");
  b.Bind(selectTxt, "selectTxt");
  b.BindOwn(animator);
  for (const char* cue : {kRefuseCue, kVideoNotFinishedCue})
    if (!animator->HasState(cue)) b.Fail(".", std::string("the animator needs a state \"") + cue + "\"");
}

void ImageCharacterShop::Awake() {
  PoolItem::Awake();
  buyBtn->onClick.AddListener(*this, [this] { Buy(); });
}

void ImageCharacterShop::OnSpawn() {
  PoolItem::OnSpawn();
  if (!InCatalog(id)) return;
  // A cue belongs to the press that played it: a row shown again (a view counted, another tab)
  // shows none left over.
  for (const Cue& cue : {kRefuse, kVideoNote}) animator->Play(cue.state, cue.layer, 1.0f);
  ShowCharacter(*characterIcon, *characterName, id);
  const Character& record = Record(id);
  const bool inUse = record.unlocked && id == GameManager::ins->UsedCharacter();
  tickImg->object().SetActive(inUse);
  selectTxt->object().SetActive(record.unlocked && !inUse);
  buyBtn->object().SetActive(true);
  buyBtn->SetInteractable(!inUse);
  buyBtn->SetFace(buyDiamondCoin);
  characterPrice->object().SetActive(!record.unlocked);
  costTypeImg->object().SetActive(false);
  if (!record.unlocked) ShowPrice();
}

void ImageCharacterShop::ShowPrice() {
  const CharacterInformation& character = Catalog(id);
  if (character.cost == Cost::Video) {
    characterPrice->SetText(std::to_string(Record(id).videoValue) + "/" + std::to_string(character.price));
    buyBtn->SetFace(buyVideo);
    return;
  }
  characterPrice->SetText(std::to_string(character.price));
  costTypeImg->SetSprite(character.cost == Cost::Diamond ? diamond : coin);
  costTypeImg->SetNativeSize();
  costTypeImg->object().SetActive(true);
}

void ImageCharacterShop::Buy() {
  if (!InCatalog(id)) return;
  if (Record(id).unlocked) {
    GameManager::ins->SetUsedCharacter(id);
    ListSelling(id).UpdateRows();
    return;
  }
  if (Catalog(id).cost == Cost::Video)
    WatchVideo();
  else
    Pay();
}

void ImageCharacterShop::Pay() {
  const int character = id;
  bool paid = false;
  const auto bought = [character, &paid](bool) {
    paid = true;
    Unlock(character);
    ListSelling(character).UpdateRows();
  };
  GameController& controller = *GameController::ins;
  if (Catalog(id).cost == Cost::Diamond)
    controller.UpdateDiamond(-Catalog(id).price, bought);
  else
    controller.UpdateCoin(-Catalog(id).price, bought);
  if (!paid) animator->Play(kRefuse.state, kRefuse.layer, 0.0f);
}

// The video may end long after the press (a card the player watches), when this row may show
// another character or none: the view counts for the character pressed, and the note shows
// only on a row that still shows it.
void ImageCharacterShop::WatchVideo() {
  const int character = id;
  const engine::Handle<ImageCharacterShop> row(this);
  scene().RequireService<engine::AdService>().ShowRewardedVideo([character, row](bool watched) {
    if (watched) {
      CountView(character);
      return;
    }
    ImageCharacterShop* shown = row.get();
    if (shown && shown->id == character && shown->object().activeInHierarchy())
      shown->animator->Play(kVideoNote.state, kVideoNote.layer, 0.0f);
  });
}
