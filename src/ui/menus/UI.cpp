#include "ui/menus/UI.h"

#include "platform/core/Scene.h"
#include "platform/io/PreferenceStore.h"
#include "platform/ui/NodeBinder.h"
#include "scene/SingleInstance.h"
#include "ui/hud/UIIngame.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UIName.h"

engine::Handle<UI> UI::ins;

void UI::Bind(engine::ui::NodeBinder& b) {
  b.Value(key, "key");
  topScreens_.Bind(b, mainMenu, "mainMenu", UIField::MainMenu)
      .Bind(b, ingame, "ingame", UIField::Ingame)
      .Bind(b, name, "name", UIField::Name);
}

void UI::OnStart() {
  if (!ClaimSingleInstance(ins, *this)) return;
  FirstTimePlay();
}

void UI::FirstTimePlay() {
  engine::PreferenceStore& preferences = scene().RequireService<engine::PreferenceStore>();
  // Preferences lost under a saved profile (whose marker was put back): the player had most
  // likely named themselves, and asking again would write over the name they gave.
  if (!preferences.HasKey(key) && preferences.restored()) preferences.Restore(key, 0);
  ChangeField(preferences.HasKey(key) ? UIField::MainMenu : UIField::Name);
}

void UI::ChangeField(UIField field) { topScreens_.Show(field); }
