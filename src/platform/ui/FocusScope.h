#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class Button;
class LetterGrid;
class Selectable;

// Marks a screen (or a dialog, or a panel) for the keyboard and the pads: where the focus
// starts and what "back" does. Put it on the screen's root object, at or below its canvas.
//
// The top-most scope is the one activated last among the active scopes on reachable canvases
// (a modal canvas hides the scopes below it). Escape and pad B run its back action and nothing
// else (B only where backOnPadB); a top-most scope without one swallows them. When a scope becomes active while nothing
// inside it has the focus, and the player's last input came from keys or a pad, its default
// focus takes the focus (as soon as it can, should it still be sliding in); a pointer player
// sees no focus ring appear. When the focused widget goes away, the focus falls back to the
// top-most scope's default under the same rule, unless the scope it was in has closed: then it
// goes back to the widget that had it when that scope opened (the button that opened a panel).
class FocusScope : public Component {
 public:
  Handle<Selectable> defaultFocus;
  // Back clicks this button (when it can be clicked now) and then fires onBack; either one
  // alone is a back action.
  Handle<Button> backButton;
  UiEvent<> onBack;
  // Pad Start runs the back action too (a layer over a match: a card, the ready prompt, the pause).
  bool backOnStart = false;
  // Pad B runs it, unless B is a button of the game there (a display whose kicks take it).
  bool backOnPadB = true;
  // The on-screen letters a pad types into the scope's text fields with.
  Handle<LetterGrid> letterGrid;

  bool hasBackAction() const;
  // Runs the back action; false when there is none.
  bool Back();

 protected:
  // Becomes the newest scope of the scene's UiInput.
  void OnEnable() override;
  // Leaves the UiInput's scopes.
  void OnDisable() override;

 private:
  friend class UiInput;
  Handle<Selectable> opener_;  // what had the focus when the scope became active
};

}  // namespace engine::ui
