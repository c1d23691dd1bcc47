#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"
#include "ui/menus/ChangeMapContext.h"
#include "ui/menus/ChangeMapData.h"

namespace engine::ui {
class ScrollView;
}
class MapItemCell;

// The map carousel: the platform's snapping scroll view (on the same object) over one record
// per map, with the selection shared by its cells. Every way of choosing (a press, a drag that
// comes to rest, a left or right step of the keys or a pad, the screen's own refresh) ends with
// the context, the screen's choice and the stored map equal and the carousel at that cell.
// Moving the focus in to the carousel or past it chooses nothing: the focus enters on the
// chosen cell only.
class ChangeMapScrollView : public engine::Component, public engine::ui::Bindable {
 public:
  engine::Handle<engine::ui::ScrollView> positionController;
  std::function<void(int)> onSelectedIndexChanged;

  static constexpr float kScrollSeconds = 0.4f;

  // Listens to the carousel and makes the shared context. Once, before the first data.
  void OnStart();
  void UpdateData(std::vector<ChangeMapData> data);
  void HandleItemSelected(int selectedItemIndex);
  void OnPressedCell(MapItemCell& cell);
  // Scrolls to a valid index and selects it; any other index is ignored.
  void UpdateSelection(int index);
  void OnSelectedIndexChanged(std::function<void(int)> callback) { onSelectedIndexChanged = std::move(callback); }
  void SelectNextCell();
  void SelectPrevCell();

  const std::vector<ChangeMapData>& data() const { return data_; }
  const std::shared_ptr<ChangeMapContext>& context() const { return context_; }

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  void Refresh();
  std::vector<ChangeMapData> data_;
  std::shared_ptr<ChangeMapContext> context_;
};
