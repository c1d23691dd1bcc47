#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Bindable.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Button;
}

// The about popup: a modal canvas of its own whose window and close button pop in, eased past
// their size and back; it goes with its close button, Escape or pad B.
class DemoAboutPopup : public engine::Component, public engine::ui::Bindable {
 public:
  engine::Handle<engine::Object> window;
  engine::Handle<engine::ui::Button> closeBtn;
  float popSeconds = 0.35f;
  float popFrom = 0.5f;  // of the full size

  bool isOpen() const;
  void Open();
  void Close();

  void Bind(engine::ui::NodeBinder& binder) override;

 protected:
  void Awake() override;
};
