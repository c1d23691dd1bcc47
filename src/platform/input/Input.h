#pragma once
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"

namespace engine {

// Keys use SDL's key codes: letters are their lower-case ASCII codes ('a' is 97, 'l' is 108).
using KeyCode = int;

// The modifier keys held with a key press, left and right alike.
struct KeyMods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  constexpr bool operator==(const KeyMods&) const = default;
};

// A mouse button or finger going down, moving or lifting, in output pixels (top-left origin).
struct PointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  int pointerId = 0;  // 0 for the mouse, finger ids + 1 for touches
  Vec2 position;
};

// A turn of the mouse wheel (or a two-finger swipe on a touchpad) over a point in output pixels.
// Amounts are in wheel notches, fractional on precise devices: x to the right, y away from the
// player (up), with the system's natural-scrolling setting already applied.
struct WheelEvent {
  Vec2 position;
  Vec2 amount;
};

// What the player last pressed, tapped or clicked with.
enum class InputDevice { Mouse, Touch, Keyboard, Pad };

// The gamepad buttons the game understands (SDL game controller layout: A at the bottom of the
// four face buttons, B on the right, X on the left, Y at the top).
enum class PadButton { A, B, X, Y, Up, Down, Left, Right, Start };
// The left stick, -1 to 1 on each axis: x to the right, y downward (as on screen).
enum class PadAxis { LeftX, LeftY };

// Collects the events of a frame. Backends, scripts and tests push; the frame's BeginFrame
// makes them this frame's state; game and widgets read.
//
// Pads are told apart by slot: 0, 1, ... in the order they were plugged in; a slot freed by an
// unplugged pad goes to the next pad plugged in. Button and stick events count for their slot
// whether or not a device is connected there, so scripts and tests can push them directly.
class Input : public FrameSystem {
 public:
  void PushKeyDown(KeyCode key, KeyMods mods = {});
  void PushKeyUp(KeyCode key);
  void PushText(const std::string& utf8);
  void PushPointer(PointerEvent event);
  void PushPad(PadButton button, bool down, int pad = 0);
  void PushPadAxis(PadAxis axis, float value, int pad = 0);
  // A device took or left the slot; leaving releases its buttons and centres its stick.
  void PushPadConnected(int pad, bool connected);
  void PushWheel(WheelEvent event);

  // True when the key went down this frame (with any modifiers).
  bool GetKeyDown(KeyCode key) const;
  // True when the key went down this frame with exactly these modifiers.
  bool GetKeyDown(KeyCode key, KeyMods mods) const;
  // True while the key is held.
  bool GetKey(KeyCode key) const;
  // True when the button went down this frame on that pad, or on any pad.
  bool GetPadDown(PadButton button, int pad) const;
  bool GetPadDownAny(PadButton button) const;
  // True while the button is held on that pad.
  bool GetPad(PadButton button, int pad) const;
  float GetPadAxis(PadAxis axis, int pad) const;
  Vec2 padStick(int pad) const { return {GetPadAxis(PadAxis::LeftX, pad), GetPadAxis(PadAxis::LeftY, pad)}; }
  // Pads connected now, and the slots seen so far (pads 0 to padSlotCount() - 1 may hold state).
  int padCount() const;
  int padSlotCount() const { return static_cast<int>(pads_.size()); }
  bool IsPadConnected(int pad) const;

  const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
  const std::vector<WheelEvent>& wheelEvents() const { return wheels_; }
  const std::string& text() const { return text_; }
  // Keys that went down this frame, in order (text fields read Backspace, Return, arrows).
  const std::vector<KeyCode>& keysDown() const { return keysDown_; }
  // The device of the last press: a key, a pad's button or stick, a finger or the mouse going
  // down. The mouse until anything is pressed.
  InputDevice lastDevice() const { return lastDevice_; }

  void BeginFrame() override;

 private:
  struct KeyEvent { KeyCode key; bool down; KeyMods mods; };
  struct KeyPress { KeyCode key; KeyMods mods; };
  struct PadEvent {
    enum class Kind { Button, Axis, Connection } kind;
    int pad;
    PadButton button = PadButton::A;
    PadAxis axis = PadAxis::LeftX;
    float value = 0;  // axis position, or 1 for down / connected
  };
  struct PadState {
    bool connected = false;
    std::vector<PadButton> down;  // this frame
    std::vector<PadButton> held;
    float axes[2] = {0, 0};
  };

  void ApplyKey(const KeyEvent& e);
  void ApplyPad(const PadEvent& e);
  const PadState* Pad(int pad) const;

  std::vector<KeyEvent> queuedKeys_;
  std::vector<PointerEvent> queuedPointers_;
  std::vector<PadEvent> queuedPads_;
  std::vector<WheelEvent> queuedWheels_;
  std::string queuedText_;

  std::vector<KeyCode> keysDown_;
  std::vector<KeyPress> presses_;  // keysDown_ with their modifiers
  std::vector<KeyCode> held_;
  std::vector<PadState> pads_;  // by slot
  std::vector<PointerEvent> pointers_;
  std::vector<WheelEvent> wheels_;
  std::string text_;
  InputDevice lastDevice_ = InputDevice::Mouse;
};

}  // namespace engine
