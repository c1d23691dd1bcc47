/*
 * Switches a screen's object; activation comes before the refresh, so Awake has run.
 */
#include "ui/menus/ControlUI.h"

#include "platform/core/Object.h"

void ControlUI::Show(bool value) {
  object().SetActive(value);
  if (value) UpdateInformation();
}
