#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Bindable.h"

namespace engine::ui {
class NodeBinder;
}

// Base of every screen, panel and overlay. A screen is shown and hidden, never made or
// destroyed during play; showing it rebuilds its content from the current state. Hiding it
// ends its timed routines (the engine ends them when its object is deactivated).
//
// Screens come from screen files: Bind takes the screen's fields from its nodes at start-up,
// and each screen registers its button handlers once, in Awake, which runs the first time the
// screen becomes active.
class ControlUI : public engine::Component, public engine::ui::Bindable {
 public:
  // Activates (true) or deactivates the screen object; on true, then refreshes it. Showing an
  // already visible screen refreshes it again; hiding never refreshes.
  virtual void Show(bool value);
  // Refreshes the screen from the current state. Every screen overrides it and calls the base first.
  virtual void UpdateInformation() {}

  void Bind(engine::ui::NodeBinder&) override {}
};
