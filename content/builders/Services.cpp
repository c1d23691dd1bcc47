/*
 * Creates the profile object and gives it its key and catalogs once the content files are read.
 */
#include "builders/Services.h"

#include "persistence/EncryptHelper.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "profile/GameManager.h"
#include "builders/Catalogs.h"

GameManager& CreateProfileService(engine::Scene& scene, const std::string& contentDataDirectory) {
  // Both loads come before CreateObject, so a broken file throws before the GameManager object
  // exists.
  ProfileSettings settings = LoadProfileSettings(contentDataDirectory);
  GameCatalogs catalogs = LoadCatalogs(contentDataDirectory);
  EncryptHelper::SetKey(settings.scramblingKey);

  engine::Object& object = scene.CreateObject("GameManager");
  GameManager& gameManager = object.AddComponent<GameManager>();
  gameManager.key = settings.gameManagerKey;
  AssignCatalogs(gameManager, catalogs);
  return gameManager;
}
