/*
 * Opening switches the popup's object on and scales its window and close button from popFrom to
 * full size over popSeconds; closing switches it off at once, with no animation. Whether it is
 * open is read from the object itself, so there is no second flag to keep in step.
 */
#include "builders/demo/DemoAboutPopup.h"

#include "platform/anim/Ease.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/Tween.h"

void DemoAboutPopup::Bind(engine::ui::NodeBinder& b) {
  b.Bind(window, "window");
  b.Bind(closeBtn, "closeBtn");
  b.Value(popSeconds, "popSeconds");
  b.Value(popFrom, "popFrom");
  // Both limits are written as a negated range so that a NaN, which fails any comparison, is
  // refused too.
  if (!(popSeconds >= 0 && popSeconds <= 5)) b.Fail("popSeconds", "must be from 0 to 5");
  if (!(popFrom >= 0 && popFrom <= 1)) b.Fail("popFrom", "must be from 0 to 1");
}

void DemoAboutPopup::Awake() { closeBtn->onClick.AddListener(*this, [this] { Close(); }); }

bool DemoAboutPopup::isOpen() const { return object().activeSelf(); }

void DemoAboutPopup::Open() {
  object().SetActive(true);
  for (engine::Object* popping : {window.get(), &closeBtn->object()})
    engine::ui::Tween::Scale(*popping, popFrom, 1, popSeconds, engine::anim::Ease::OutBack);
}

void DemoAboutPopup::Close() { object().SetActive(false); }
