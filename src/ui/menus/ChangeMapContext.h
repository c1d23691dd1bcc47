#pragma once
#include <cstdint>
#include <functional>

class MapItemCell;

// The selection shared by the map carousel and all its cells.
class ChangeMapContext {
 public:
  int32_t selectedIndex = -1;  // nothing selected
  std::function<void(MapItemCell&)> OnPressedCell;
  std::function<void(int)> OnSelectedIndexChanged;

  int SelectedIndex() const { return selectedIndex; }
  // The same value again changes nothing and tells nobody.
  void SetSelectedIndex(int value) {
    if (value == selectedIndex) return;
    selectedIndex = value;
    if (OnSelectedIndexChanged) OnSelectedIndexChanged(value);
  }
};
