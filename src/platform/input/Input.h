#pragma once
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"

namespace engine {

// Keys use SDL's key codes: letters are their lower-case ASCII codes ('a' is 97, 'l' is 108).
using KeyCode = int;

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

// The gamepad buttons the interface understands (SDL game controller layout).
enum class PadButton { A, B, Up, Down, Left, Right, Start };

// Collects the events of a frame. Backends, scripts and tests push; the frame's BeginFrame
// makes them this frame's state; game and widgets read.
class Input : public FrameSystem {
 public:
  void PushKeyDown(KeyCode key);
  void PushKeyUp(KeyCode key);
  void PushText(const std::string& utf8);
  void PushPointer(PointerEvent event);
  void PushPad(PadButton button, bool down);
  void PushWheel(WheelEvent event);

  // True when the key went down this frame.
  bool GetKeyDown(KeyCode key) const;
  // True while the key is held.
  bool GetKey(KeyCode key) const;
  bool GetPadDown(PadButton button) const;
  const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
  const std::vector<WheelEvent>& wheelEvents() const { return wheels_; }
  const std::string& text() const { return text_; }
  // Keys that went down this frame, in order (text fields read Backspace, Return, arrows).
  const std::vector<KeyCode>& keysDown() const { return keysDown_; }

  void BeginFrame() override;

 private:
  struct KeyEvent { KeyCode key; bool down; };
  std::vector<KeyEvent> queuedKeys_;
  std::vector<PointerEvent> queuedPointers_;
  std::vector<std::pair<PadButton, bool>> queuedPads_;
  std::vector<WheelEvent> queuedWheels_;
  std::string queuedText_;

  std::vector<KeyCode> keysDown_;
  std::vector<KeyCode> held_;
  std::vector<PadButton> padDown_;
  std::vector<PointerEvent> pointers_;
  std::vector<WheelEvent> wheels_;
  std::string text_;
};

}  // namespace engine
