#include "ui/hud/UIIngame.h"

#include "audio/AudioManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/ui/NodeBinder.h"
#include "ui/hud/UIOneForAllIngame.h"
#include "ui/hud/UIOnlineIngame.h"
#include "ui/hud/UIPause.h"
#include "ui/hud/UIReady.h"
#include "ui/hud/UIRumbleIngame.h"
#include "ui/hud/UITwoPlayerIngame.h"

void UIIngame::Bind(engine::ui::NodeBinder& b) {
  b.Bind(online, "online");
  b.Bind(oneForAll, "oneForAll");
  b.Bind(rumble, "rumble");
  b.Bind(twoPlayer, "twoPlayer");
  b.Bind(pause, "pause");
  b.Bind(ready, "ready");
}

void UIIngame::ChangeField(IngameField field) {
  online->Show(field == IngameField::Online);
  oneForAll->Show(field == IngameField::OneForAll);
  rumble->Show(field == IngameField::Rumble);
  twoPlayer->Show(field == IngameField::TwoPlayer);
}

void UIIngame::UpdateInformation() {
  ControlUI::UpdateInformation();
  if (AudioManager::ins->musicType != BgMusicType::Ingame) AudioManager::ins->PlayMusic(BgMusicType::Ingame, true);
  scene().RequireService<engine::AdService>().HideBanner();
  pause->Show(false);
  ready->Show(true);
}
