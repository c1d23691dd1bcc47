/*
 * Offers to give up or to try the online mode again.
 */
#include "ui/menus/UINoInternet.h"

#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIHome.h"
#include "ui/menus/UIMainMenu.h"

void UINoInternet::Bind(engine::ui::NodeBinder& b) {
  b.Bind(cancelBtn, "cancelBtn");
  b.Bind(tryAgainBtn, "tryAgainBtn");
}

void UINoInternet::Awake() {
  cancelBtn->onClick.AddListener(*this, [this] { Cancel(); });
  tryAgainBtn->onClick.AddListener(*this, [this] { TryAgain(); });
}

void UINoInternet::Cancel() { Show(false); }

void UINoInternet::TryAgain() {
  // Hidden first, because Online may show this overlay again; hiding afterwards would close the
  // one just reopened.
  Show(false);
  UI::ins->mainMenu->home->Online();
}
