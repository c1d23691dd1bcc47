#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Bindable.h"
#include "platform/ui/UiEvent.h"

namespace engine {
struct Template;
}
namespace engine::ui {
class Button;
class ScrollList;
}  // namespace engine::ui
class DemoPalRow;

// The list of pals that slides in from the left edge of the screen, where it is anchored: a
// free-scrolling list with one row per name, and a tap on a row picks that pal.
class DemoPalsPanel : public engine::Component, public engine::ui::Bindable {
 public:
  engine::Handle<engine::ui::ScrollList> palsList;
  engine::Handle<engine::ui::Button> closeBtn;
  std::vector<std::string> pals;
  float slideSeconds = 0.3f;
  // The pal's place in the list.
  engine::ui::UiEvent<int> onPalPicked;

  bool isOpen() const;
  // Shows the panel sliding in, or back in when it is on its way out.
  void Open();
  // Slides it out and hides it.
  void Close();
  // Row i wears faces[i % count].
  void SetFaces(const std::vector<engine::SpriteRef>& faces);
  const std::vector<engine::Handle<DemoPalRow>>& rows() const { return rows_; }

  // Also makes the rows, so that a row template without its row class stops the start.
  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;

 private:
  engine::Vec2 HiddenAt() const;

  std::vector<engine::Handle<DemoPalRow>> rows_;
  engine::Vec2 shownAt_;  // where the file places it
  bool closing_ = false;
};
