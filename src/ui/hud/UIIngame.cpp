/*
 * Puts the mode displays behind one switch, through which ChangeField picks the one to show, and
 * resets the layers over them. Each refresh hides the pause screen and the point's moment and puts
 * the ready prompt up, whatever the last match left showing.
 */
#include "ui/hud/UIIngame.h"

#include "audio/AudioManager.h"
#include "platform/ads/AdService.h"
#include "platform/core/Scene.h"
#include "platform/ui/NodeBinder.h"
#include "ui/hud/UIOneForAllIngame.h"
#include "ui/hud/UIOnlineIngame.h"
#include "ui/hud/UIPause.h"
#include "ui/hud/UIPointMoment.h"
#include "ui/hud/UIReady.h"
#include "ui/hud/UIRumbleIngame.h"
#include "ui/hud/UITwoPlayerIngame.h"

void UIIngame::Bind(engine::ui::NodeBinder& b) {
  huds_.Bind(b, online, "online", IngameField::Online)
      .Bind(b, oneForAll, "oneForAll", IngameField::OneForAll)
      .Bind(b, rumble, "rumble", IngameField::Rumble)
      .Bind(b, twoPlayer, "twoPlayer", IngameField::TwoPlayer);
  b.Bind(pause, "pause");
  b.Bind(ready, "ready");
  b.Bind(pointMoment, "pointMoment");
}

void UIIngame::ChangeField(IngameField field) { huds_.Show(field); }

void UIIngame::UpdateInformation() {
  ControlUI::UpdateInformation();
  // When musicType is already Ingame nothing is called, so a refresh does not start the track
  // again.
  if (AudioManager::ins->musicType != BgMusicType::Ingame) AudioManager::ins->PlayMusic(BgMusicType::Ingame, true);
  scene().RequireService<engine::AdService>().HideBanner();
  pause->Show(false);
  pointMoment->Show(false);
  ready->Show(true);
}
