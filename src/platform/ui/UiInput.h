#pragma once
#include <map>
#include <optional>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/ui/HoldRepeat.h"
#include "platform/ui/MoveDirection.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class FocusScope;
class InputField;
class PointerHandler;
class Selectable;
struct FocusCandidate;
struct PointerInfo;

struct UiInputSettings {
  float dragThreshold = 12;      // output pixels a press may move before it becomes a drag
  float stickDeadZone = 0.5f;    // share of the stick's travel that still counts as centred
  float repeatDelay = 0.4f;      // real seconds a direction is held before it repeats
  float repeatInterval = 0.12f;  // real seconds between repeats after that
};

// Where the player's last input came from: a pointer press, or a key or pad.
enum class InputSource { None, Pointer, KeysOrPad };

// Routes the frame's input to the widgets of the active canvases. While a modal canvas is
// active, lower canvases get nothing.
//
// Pointers (mouse and touch alike) go to the top-most hit widget: canvases by order, then the
// reverse of drawing order. Press on down, release on up to the widget that got the down, click
// when the up lands on that same widget. A pointer press also takes the focus ring away. A
// mouse wheel goes to the nearest scrolling handler at or above the widget under it.
//
// Keys and pads move one focus among the reachable selectables (active, interactable, on a
// reachable canvas, centre on screen, let in by every FocusGate above them): the arrow keys,
// the d-pads and the left sticks move it by direction (a held direction repeats), Tab and
// Shift+Tab in reading order with wrap-around; the focused widget, then the selectables above
// it, may use a direction first (a slider, a carousel). Return, Space and pad A submit the
// focused widget (pad A as a pad: a text field opens its letter grid); Escape and pad B run the
// back action of the top-most FocusScope, and so does pad Start where that scope says so. With
// nothing focused, the first such press only shows the focus, on the top-most scope's default
// or else on the first widget in reading order. A focused widget that is hidden, made
// non-interactable or covered by a modal canvas hands the focus back: to the widget that had it
// when the scope around the focus was opened, else the same way as a first press (after key or
// pad input; otherwise to nothing); one that merely slides off screen keeps it.
//
// A key that is a reachable button's hotkey clicks that button and does nothing else, except
// that Return and Space press the focused widget while there is one. The text field being
// edited takes the typed text and keys: Return ends the typing and moves the focus, when the
// field has it, on (down, else to the next widget), Tab and Shift+Tab end it and move as Tab does, Escape only ends it,
// a pad press ends it; hotkeys and navigation wait meanwhile. Typing into a focused field
// starts its editing. A field under a modal layer (its letter grid) is left to that layer.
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

  Selectable* focused() const { return focused_.get(); }
  // Moves the focus there (nullptr clears it): OnBlur of the old widget, OnFocus of the new one,
  // then the FocusFollowers above it. Refused, returning false, for a widget that cannot take
  // the focus now (see CanTakeFocus).
  bool SetFocus(Selectable* selectable);
  // Whether the focus may move to the widget now: it can be focused, its canvas is reachable and
  // its centre is on screen.
  bool CanTakeFocus(const Selectable& selectable) const;

  // What the navigation keys and buttons do, for scripts and tests as for players.
  void Move(MoveDirection direction);
  // Moves the focus that way to the nearest widget outside `region` (a carousel leaving its own
  // cells behind on up and down); false, and the focus stays, when there is none that way.
  bool MoveFocusOutside(const Object& region, MoveDirection direction);
  void FocusNext(bool backwards);
  // Return or Space, and pad A, on the focused widget.
  void Submit();
  void SubmitByPad();
  // The widgets the focus may move to now, in reading order (as Tab walks them).
  std::vector<Selectable*> FocusCandidates() const;
  // Runs the top-most scope's back action; false when there is none.
  bool Back();

  // The scope activated last among the active ones on reachable canvases, or nullptr.
  FocusScope* topScope() const;
  InputSource lastInputSource() const { return lastSource_; }
  // Called by FocusScope as it becomes active and stops being active.
  void OnScopeEnabled(FocusScope& scope);
  void OnScopeDisabled(FocusScope& scope);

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

  void CollectReachable(std::vector<Canvas*>& sorted) const;
  void NoteSource(const Input& input, std::optional<MoveDirection> stick);
  void RoutePointer(const PointerEvent& event);
  void RouteWheel(const WheelEvent& event);
  void RouteKeys(const Input& input);
  void RouteKey(const Input& input, KeyCode key);
  void RoutePad(const Input& input, std::optional<MoveDirection> stick);
  // The field this frame's typing goes to, starting the focused field's editing when text was typed.
  InputField* FieldToTypeInto(const Input& input);
  void Edit(const Input& input, InputField& field);
  // Moves the focus that way from `from`; false when nothing lies that way.
  bool MoveFocus(const FocusCandidate& from, MoveDirection direction);
  // After a confirmed field: the widget below, else the next in reading order.
  void MoveOn();
  void Forget(const FocusScope& scope);
  // The way the first stick out of its dead zone points.
  std::optional<MoveDirection> StickHeld(const Input& input) const;
  std::optional<MoveDirection> HeldDirection(const Input& input, std::optional<MoveDirection> stick) const;
  // Moves the focus off a widget that can no longer have it and gives new scopes their default.
  void SettleFocus();
  void ApplyScopeDefaults();
  // With nothing focused: the top-most scope's default, or the first widget in reading order.
  void FocusStart();
  std::optional<FocusCandidate> CandidateFor(const Selectable& selectable) const;
  std::vector<FocusCandidate> Candidates() const;
  void NotifyFollowers(Selectable& focused);
  std::vector<Button*> ReachableButtons() const;
  PointerInfo InfoFor(const PointerHandler& handler, const PointerEvent& event, Vec2 lastScreen) const;

  Scene& scene_;
  UiInputSettings settings_;
  std::vector<Canvas*> canvases_;  // registration order
  // The reachable canvases of the last raycast, kept: a wheel or a drag raycasts every frame,
  // and a fresh list cost it an allocation.
  mutable std::vector<Canvas*> raycastCanvases_;
  std::map<int, PointerState> pointers_;
  Handle<Selectable> focused_;
  bool holdsFocus_ = false;  // tells a focused widget that was destroyed from no focus at all
  Handle<InputField> editing_;
  std::vector<Handle<FocusScope>> scopes_;         // activation order
  std::vector<Handle<FocusScope>> pendingScopes_;  // activated, default focus not given yet
  Handle<Selectable> reopen_;  // the opener of a scope that closed around the focus
  InputSource lastSource_ = InputSource::None;
  std::optional<MoveDirection> lastStick_;
  HoldRepeat repeat_;
};

}  // namespace engine::ui
