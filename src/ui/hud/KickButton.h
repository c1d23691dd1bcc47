#pragma once
#include <functional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/render/Sprite.h"

namespace engine {
class Component;
}
namespace engine::ui {
class Button;
}

// The pad that kicks with a kick button, and the button of that pad that does it.
struct KickPad {
  int slot = -1;  // -1: no pad kicks with it
  engine::PadButton button = engine::PadButton::A;
};

// The pads connected now, by slot, the first `most` of them: a pad plugged in or out during a
// match counts from the next frame.
std::vector<int> ConnectedPads(const engine::Input& input, int most);

// One kick button of a match display. Each way a player has to it kicks the same:
//   - a finger (or the mouse) on the button: fingers on different buttons kick at once;
//   - each of the button's keys (its hotkeys in the screen file: "hotkey": ["m", "space"]);
//   - the button of its pad (its KickPad), which taps it as a finger would, unless the press
//     closed a layer over the display (the pause screen's B, or its A on Continue).
// Its face shows the pressed picture while a finger, a key or the pad button holds it down,
// and the released one otherwise.
//
// Nothing kicks while a modal layer lies over the display (the ready prompt, the pause
// screen): the key goes to the prompt's own start button, and the pad press, followed in the
// display's Update, finds the button out of reach, so the prompt (which looks for the pad in
// its LateUpdate) takes it to start the rally, and the kick does not happen too.
//
// A display holds one per kick button, attaches it in its Awake and follows the input in its
// Update, with the pad it gives this button this frame:
//
//   leftKick_.Attach(*this, *leftBtn, leftBtnDownSpr, leftBtnUpSpr, [] { GameController::ins->JumpLeft(); });
//   leftKick_.Follow(*input, pads.left);  // a KickPad: this frame's pad slot and its button
class KickButton {
 public:
  // Once: the click kicks, a press and its release turn the face. The listeners live as long
  // as `owner`'s object, which holds this kick button.
  void Attach(const engine::Component& owner, engine::ui::Button& button, engine::SpriteRef pressedFace,
              engine::SpriteRef releasedFace, std::function<void()> kick);

  void ShowPressed();
  // A display's refresh for a new match shows every face released; a key still held turns it
  // down again at the next Follow.
  void ShowReleased();
  // Once a frame: a press of the pad's button taps the button; a held key or pad button holds
  // the face down, and letting go lifts it.
  void Follow(const engine::Input& input, KickPad pad);

  engine::ui::Button& button() const { return *button_; }

 private:
  engine::Handle<engine::ui::Button> button_;
  engine::SpriteRef pressedFace_, releasedFace_;
  bool held_ = false;  // by a key or the pad, as last seen
  bool reachableBefore_ = false;  // at the last Follow: nothing lay over the button
  bool showsPressed_ = false;
};
