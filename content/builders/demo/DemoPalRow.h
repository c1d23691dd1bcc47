#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Bindable.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One row of the pals list, a button: the pal's place, face and name.
class DemoPalRow : public engine::Component, public engine::ui::Bindable {
 public:
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::ui::Text> rankTxt;
  engine::Handle<engine::ui::Image> faceImg;
  engine::Handle<engine::ui::Text> nameTxt;

  void Show(int rank, const std::string& name);
  void SetFace(engine::SpriteRef face);

  void Bind(engine::ui::NodeBinder& binder) override;
};
