#pragma once
#include "platform/core/Component.h"

namespace engine::ui {

class ScrollView;

// One cell of a ScrollView. The view places it along x and tells it which data item it shows
// and where it stands in the visible range; subclasses fill in the content and the look.
class ScrollCell : public Component {
 public:
  int dataIndex() const { return dataIndex_; }
  ScrollView* view() const { return view_; }

  // The cell now shows data item `dataIndex`.
  virtual void UpdateContent(int dataIndex) { (void)dataIndex; }
  // Where the cell stands: 0 at the left end of the visible range, 1 at the right end, the
  // view's scroll offset (0.5 by default) at the selected place.
  virtual void UpdatePosition(float position) { (void)position; }

 private:
  friend class ScrollView;
  int dataIndex_ = -1;
  ScrollView* view_ = nullptr;
};

}  // namespace engine::ui
