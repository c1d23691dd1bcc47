/*
 * Builds one row per name while binding, then slides the whole panel between its place in the file
 * and a spot past the left edge. The active flag and closing_ together give three states: hidden,
 * shown and sliding out. Open and Close both act on isOpen, which counts a panel sliding out as
 * closed, so it can be called back halfway.
 */
#include "builders/demo/DemoPalsPanel.h"

#include "platform/anim/Ease.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/NodeBinder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Tween.h"
#include "builders/demo/DemoPalRow.h"

void DemoPalsPanel::Bind(engine::ui::NodeBinder& b) {
  b.Bind(palsList, "palsList");
  b.Bind(closeBtn, "closeBtn");
  b.Value(pals, "pals", 1);
  b.Value(slideSeconds, "slideSeconds");
  if (!(slideSeconds >= 0 && slideSeconds <= 5)) b.Fail("slideSeconds", "must be from 0 to 5");
  const engine::Template* row = nullptr;
  b.Bind(row, "palRow");
  if (!object().GetComponent<engine::ui::RectTransform>()) b.Fail(".", "the panel needs a rect to slide");
  for (size_t i = 0; i < pals.size(); ++i) {
    engine::Object& made = scene().Instantiate(*row, &palsList->content());
    DemoPalRow* pal = made.GetComponent<DemoPalRow>();
    if (!pal) b.Fail("palRow", "must carry the DemoPalRow component");
    // The place shown counts from 1, while onPalPicked sends the index from 0.
    pal->Show(static_cast<int>(i) + 1, pals[i]);
    pal->button->onClick.AddListener(*this, [this, i] { onPalPicked.Invoke(static_cast<int>(i)); });
    rows_.emplace_back(pal);
  }
}

void DemoPalsPanel::Awake() {
  // Must be read before the first slide moves the panel; both the target of Open and the height of
  // HiddenAt come from it.
  shownAt_ = object().GetComponent<engine::ui::RectTransform>()->anchoredPosition();
  closeBtn->onClick.AddListener(*this, [this] { Close(); });
}

void DemoPalsPanel::SetFaces(const std::vector<engine::SpriteRef>& faces) {
  if (faces.empty()) return;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (DemoPalRow* row = rows_[i].get()) row->SetFace(faces[i % faces.size()]);
}

bool DemoPalsPanel::isOpen() const { return object().activeSelf() && !closing_; }

engine::Vec2 DemoPalsPanel::HiddenAt() const {
  // Just past the left edge: the panel's right side at the screen's left.
  const auto* rect = object().GetComponent<engine::ui::RectTransform>();
  // The pivot decides how far to go: a panel 300 wide hides at x = -300 with its pivot at 0, and
  // at -150 with its pivot at 0.5.
  return {-(1 - rect->pivot().x) * rect->sizeDelta().x, shownAt_.y};
}

void DemoPalsPanel::Open() {
  if (isOpen()) return;
  const bool wasHidden = !object().activeSelf();
  object().SetActive(true);  // the first time, Awake learns where it shows
  // Only a panel that was hidden starts from the edge; one caught sliding out turns back from
  // where it is.
  if (wasHidden) object().GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(HiddenAt());
  closing_ = false;
  engine::ui::Tween::MoveTo(object(), shownAt_, slideSeconds, engine::anim::Ease::OutCubic);
}

void DemoPalsPanel::Close() {
  if (!isOpen()) return;
  closing_ = true;
  engine::ui::TweenOptions options;
  options.onComplete = [self = engine::Handle<DemoPalsPanel>(this)] {
    // Open clears closing_, so a completion that arrives after a reopening does not hide the
    // panel.
    if (DemoPalsPanel* panel = self.get(); panel && panel->closing_) {
      panel->closing_ = false;
      panel->object().SetActive(false);
    }
  };
  engine::ui::Tween::MoveTo(object(), HiddenAt(), slideSeconds, engine::anim::Ease::InCubic, std::move(options));
}
