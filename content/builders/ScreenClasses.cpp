/*
 * Ties the class names written in screen files to the C++ types behind them. It holds no state and
 * builds nothing itself: CreateScreens calls it first and then has the library build ui.json, so a
 * component named there is already known by then. The registrations are templates on the class,
 * which is why the headers of the screens are included here; a new screen class needs its header
 * and its registration together.
 */
#include "builders/ScreenClasses.h"

#include "platform/ui/ScreenLibrary.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIOneForAllIngame.h"
#include "ui/hud/UIOnlineIngame.h"
#include "ui/hud/UIOutOnline.h"
#include "ui/hud/UIPause.h"
#include "ui/hud/UIPointMoment.h"
#include "ui/hud/UIReady.h"
#include "ui/hud/UIRumbleIngame.h"
#include "ui/hud/UITwoPlayerIngame.h"
#include "ui/menus/ChangeMapScrollView.h"
#include "ui/menus/EndgameMissionImage.h"
#include "ui/menus/HeroChange.h"
#include "ui/menus/ImageCharacterShop.h"
#include "ui/menus/MapItemCell.h"
#include "ui/menus/MissionImage.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChange.h"
#include "ui/menus/UIChangeCharacter.h"
#include "ui/menus/UIChangeCharacterList.h"
#include "ui/menus/UIChangeMap.h"
#include "ui/menus/UIGeneral.h"
#include "ui/menus/UIGeneralSetting.h"
#include "ui/menus/UIHome.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIMission.h"
#include "ui/menus/UIName.h"
#include "ui/menus/UINoInternet.h"
#include "ui/menus/UISetting.h"
#include "ui/menus/UITwoPlayer.h"
#include "ui/modes/AuraAnim.h"
#include "ui/modes/ChestAnim.h"
#include "ui/modes/StarAnim.h"
#include "ui/modes/UIChangeEnemyOnline.h"
#include "ui/modes/UIClaimOneForAll.h"
#include "ui/modes/UILoading2P.h"
#include "ui/modes/UILoseOneForAll.h"
#include "ui/modes/UILoseOnline.h"
#include "ui/modes/UIMainOneForAll.h"
#include "ui/modes/UIOneForAll.h"
#include "ui/modes/UIOnline.h"
#include "ui/modes/UIPopupOneForAll.h"
#include "ui/modes/UIClaimRumble.h"
#include "ui/modes/UILoseRumble.h"
#include "ui/modes/UIMainRumble.h"
#include "ui/modes/UIPopupRumble.h"
#include "ui/modes/UIRumble.h"
#include "ui/modes/UITwoPlayerEndGame.h"
#include "ui/modes/UIWinOnline.h"

// The compiler checks the type in angle brackets but not the string, which is what the screen
// files use. Here each string equals its class name, yet renaming a class in the code changes only
// the type: the string has to stay as the files have it, or the files must change along with it.
void RegisterScreenClasses(engine::ui::ScreenLibrary& library) {
  // CreateScreens looks for this class on the root of ui.json and throws when it isn't there, so
  // the whole game scene depends on this entry.
  library.RegisterComponent<UI>("UI");
  library.RegisterComponent<UIMainMenu>("UIMainMenu");
  library.RegisterComponent<UIHome>("UIHome");
  library.RegisterComponent<UIName>("UIName");
  library.RegisterComponent<UINoInternet>("UINoInternet");
  library.RegisterComponent<UIGeneral>("UIGeneral");
  library.RegisterComponent<UIGeneralSetting>("UIGeneralSetting");
  library.RegisterComponent<UISetting>("UISetting");
  library.RegisterComponent<UIChangeCharacter>("UIChangeCharacter");
  // This class and the next two have no include of their own name above; their declarations come
  // in through another of the headers, so removing one that looks unused can break these lines.
  library.RegisterComponent<UIChangeCharacterCoin>("UIChangeCharacterCoin");
  library.RegisterComponent<UIChangeCharacterDiamond>("UIChangeCharacterDiamond");
  library.RegisterComponent<UIChangeCharacterVideo>("UIChangeCharacterVideo");
  library.RegisterComponent<ImageCharacterShop>("ImageCharacterShop");
  library.RegisterComponent<UIMission>("UIMission");
  library.RegisterComponent<UITwoPlayer>("UITwoPlayer");
  library.RegisterComponent<UIChangeMap>("UIChangeMap");
  library.RegisterComponent<ChangeMapScrollView>("ChangeMapScrollView");
  library.RegisterComponent<MapItemCell>("MapItemCell");
  library.RegisterComponent<UIChange>("UIChange");
  library.RegisterComponent<HeroChange>("HeroChange");
  library.RegisterComponent<UIOnline>("UIOnline");
  library.RegisterComponent<UIOneForAll>("UIOneForAll");
  library.RegisterComponent<UIMainOneForAll>("UIMainOneForAll");
  library.RegisterComponent<UIPopupOneForAll>("UIPopupOneForAll");
  library.RegisterComponent<UIClaimOneForAll>("UIClaimOneForAll");
  library.RegisterComponent<UILoseOneForAll>("UILoseOneForAll");
  library.RegisterComponent<UILoading2P>("UILoading2P");
  library.RegisterComponent<UITwoPlayerEndGame>("UITwoPlayerEndGame");
  // The reward animations of the claim screens.
  library.RegisterComponent<ChestAnim>("ChestAnim");
  library.RegisterComponent<AuraAnim>("AuraAnim");
  library.RegisterComponent<StarAnim>("StarAnim");
  // The classes from ui/hud begin here; UIOutOnline, from the same folder, stands further down
  // beside the other online screens.
  library.RegisterComponent<UIIngame>("UIIngame");
  library.RegisterComponent<UIReady>("UIReady");
  library.RegisterComponent<UITwoPlayerIngame>("UITwoPlayerIngame");
  library.RegisterComponent<UIPause>("UIPause");
  library.RegisterComponent<UIPointMoment>("UIPointMoment");
  library.RegisterComponent<UIOnlineIngame>("UIOnlineIngame");
  library.RegisterComponent<UIOneForAllIngame>("UIOneForAllIngame");
  library.RegisterComponent<UIRumbleIngame>("UIRumbleIngame");
  library.RegisterComponent<MissionImage>("MissionImage");
  library.RegisterComponent<EndgameMissionImage>("EndgameMissionImage");
  library.RegisterComponent<UIChangeEnemyOnline>("UIChangeEnemyOnline");
  library.RegisterComponent<UIWinOnline>("UIWinOnline");
  library.RegisterComponent<UILoseOnline>("UILoseOnline");
  library.RegisterComponent<UIOutOnline>("UIOutOnline");
  // Registering a mode's screens is only half of the wiring: CreateScreens also gives the match
  // controller a RumbleMatchScreens made on the built UI, as it does for the other modes.
  library.RegisterComponent<UIRumble>("UIRumble");
  library.RegisterComponent<UIMainRumble>("UIMainRumble");
  library.RegisterComponent<UIPopupRumble>("UIPopupRumble");
  library.RegisterComponent<UIClaimRumble>("UIClaimRumble");
  library.RegisterComponent<UILoseRumble>("UILoseRumble");
}
