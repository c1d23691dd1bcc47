#pragma once
#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"
#include "platform/ui/ScrollCell.h"
#include "ui/menus/ChangeMapData.h"

namespace engine::ui {
class Animator;
class Button;
}  // namespace engine::ui
class ChangeMapScrollView;

// One cell of the map carousel: a button showing the map's icon (the selected icon, drawn
// above its neighbours, while it is the chosen map). Its scale and place along the carousel
// are read off its "scroll" animation at its position, with the animation standing still.
class MapItemCell : public engine::ui::ScrollCell, public engine::ui::Bindable {
 public:
  engine::Handle<engine::ui::Animator> animator;
  engine::Handle<engine::ui::Button> changeButton;
  static int scrollTriggerHash;
  float currentPosition = 0;

  void OnPressedCell();
  void UpdateContent(const ChangeMapData& itemData);
  void UpdateContent(int dataIndex) override;
  void UpdatePosition(float position) override;

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
  void OnEnable() override { UpdatePosition(currentPosition); }

 private:
  ChangeMapScrollView* carousel() const;
};
