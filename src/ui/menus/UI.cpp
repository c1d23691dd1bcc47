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
  const bool named = scene().RequireService<engine::PreferenceStore>().HasKey(key);
  ChangeField(named ? UIField::MainMenu : UIField::Name);
}

void UI::ChangeField(UIField field) { topScreens_.Show(field); }
