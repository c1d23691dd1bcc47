#include "ui/menus/ChangeMapScrollView.h"

#include "platform/ui/NodeBinder.h"
#include "platform/ui/ScrollView.h"
#include "ui/menus/MapItemCell.h"

void ChangeMapScrollView::Bind(engine::ui::NodeBinder& b) { b.BindOwn(positionController); }

// The platform view lays its cells out on every position change by itself, so only the rest
// on an item needs a listener here, and a step by keys or a pad, which chooses at once as a
// press on the cell would.
void ChangeMapScrollView::OnStart() {
  positionController->onItemSelected.AddListener(*this, [this](int index) { HandleItemSelected(index); });
  positionController->onStepped.AddListener(*this, [this](int index) { UpdateSelection(index); });
  context_ = std::make_shared<ChangeMapContext>();
  context_->OnPressedCell = [this](MapItemCell& cell) { OnPressedCell(cell); };
  context_->OnSelectedIndexChanged = [this](int index) {
    if (onSelectedIndexChanged) onSelectedIndexChanged(index);
  };
}

void ChangeMapScrollView::UpdateData(std::vector<ChangeMapData> data) {
  data_ = std::move(data);
  positionController->SetTotalCount(static_cast<int>(data_.size()));
  Refresh();
}

void ChangeMapScrollView::Refresh() { positionController->RefreshCells(); }

void ChangeMapScrollView::HandleItemSelected(int selectedItemIndex) {
  context_->SetSelectedIndex(selectedItemIndex);
  Refresh();
}

void ChangeMapScrollView::OnPressedCell(MapItemCell& cell) { UpdateSelection(cell.dataIndex()); }

void ChangeMapScrollView::UpdateSelection(int index) {
  if (index < 0 || index >= static_cast<int>(data_.size())) return;
  positionController->ScrollTo(index, kScrollSeconds);
  context_->SetSelectedIndex(index);
  Refresh();
}

void ChangeMapScrollView::SelectNextCell() { UpdateSelection(context_->SelectedIndex() + 1); }
void ChangeMapScrollView::SelectPrevCell() { UpdateSelection(context_->SelectedIndex() - 1); }
