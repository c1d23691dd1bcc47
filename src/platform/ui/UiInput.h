#pragma once
#include <map>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class InputField;
class PointerHandler;
struct PointerInfo;

struct UiInputSettings {
  float dragThreshold = 12;  // output pixels a press may move before it becomes a drag
};

// Routes the frame's input to the widgets of the active canvases. Pointers (mouse and touch
// alike) go to the top-most hit widget: canvases by order, then the reverse of drawing order.
// A mouse wheel goes to the nearest scrolling handler at or above the widget under it.
// Press on down, release on up to the widget that got the down, click when the up lands on
// that same widget. Keyboard hotkeys click their button; the gamepad's d-pad moves a focus
// frame among the visible interactable buttons and A clicks the focused one. The text field
// being edited takes the typed text and keys, and hotkeys wait meanwhile. While a modal canvas
// is active, lower canvases get nothing.
//
// It runs in the input step of the frame, after the Input system: make Input's system first.
class UiInput : public FrameSystem {
 public:
  UiInput(Scene& scene, UiInputSettings settings = {});

  // The scene's UiInput; added as a system and a service when the scene has none.
  static UiInput& Of(Scene& scene);

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  // Active canvases that may take input, top-most first, down to the first modal one.
  std::vector<Canvas*> ReachableCanvases() const;
  // Whether the object's canvas is reachable (a script or the pad may act on it).
  bool IsReachable(const Object& object) const;

  // The top-most raycast target under a screen point among reachable canvases, or nullptr.
  Object* Raycast(Vec2 screenPoint) const;
  // The widget a pointer going down there would press: the nearest handler at or above the hit.
  PointerHandler* HandlerAt(Vec2 screenPoint) const;

  Button* focusedButton() const { return focused_.get(); }
  void SetFocus(Button* button);
  InputField* editingField() const { return editing_.get(); }
  // Makes the field the one being typed into; the previous one ends its editing first.
  void BeginEditing(InputField& field);
  // Forgets the field when it ends its own editing.
  void OnEditingEnded(InputField& field);

  void BeginFrame() override;

 private:
  struct PointerState {
    Handle<PointerHandler> pressed;
    Handle<PointerHandler> dragging;
    Vec2 downScreen;
    Vec2 lastScreen;
    bool clickEligible = true;
  };

  void RoutePointer(const PointerEvent& event);
  void RouteWheel(const WheelEvent& event);
  void RouteHotkeys(const Input& input);
  void RoutePad(const Input& input);
  void MoveFocus(Vec2 screenDirection);
  std::vector<Button*> ReachableButtons() const;
  PointerInfo InfoFor(const PointerHandler& handler, const PointerEvent& event, Vec2 lastScreen) const;

  Scene& scene_;
  UiInputSettings settings_;
  std::vector<Canvas*> canvases_;  // registration order
  std::map<int, PointerState> pointers_;
  Handle<Button> focused_;
  Handle<InputField> editing_;
};

}  // namespace engine::ui
