/*
 * Turns a stream of input events into a steady picture for each frame. The Push methods only
 * queue; BeginFrame applies the queues in order, and the getters read the result, which stays the
 * same until the next BeginFrame. Presses and events last one frame, while held keys, pad buttons,
 * stick positions and the last device carry over. An event pushed after BeginFrame therefore shows
 * up in the next frame.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

void Input::PushKeyDown(KeyCode key, KeyMods mods) { queuedKeys_.push_back({key, true, mods}); }
void Input::PushKeyUp(KeyCode key) { queuedKeys_.push_back({key, false, {}}); }
void Input::PushText(const std::string& utf8) { queuedText_ += utf8; }
void Input::PushPointer(PointerEvent event) { queuedPointers_.push_back(event); }
void Input::PushWheel(WheelEvent event) { queuedWheels_.push_back(event); }

void Input::PushPad(PadButton button, bool down, int pad) {
  assert(pad >= 0 && "pad slots start at 0");
  // The axis is a filler here: ApplyPad reads only the fields that belong to the event's kind.
  queuedPads_.push_back({PadEvent::Kind::Button, pad, button, PadAxis::LeftX, down ? 1.0f : 0.0f});
}

void Input::PushPadAxis(PadAxis axis, float value, int pad) {
  assert(pad >= 0 && "pad slots start at 0");
  queuedPads_.push_back({PadEvent::Kind::Axis, pad, PadButton::A, axis, std::clamp(value, -1.0f, 1.0f)});
}

void Input::PushPadConnected(int pad, bool connected) {
  assert(pad >= 0 && "pad slots start at 0");
  queuedPads_.push_back({PadEvent::Kind::Connection, pad, PadButton::A, PadAxis::LeftX, connected ? 1.0f : 0.0f});
}

void Input::ApplyKey(const KeyEvent& e) {
  if (!e.down) {
    // Only held_ changes, so a key pressed and released between two frames still counts as down
    // for this frame.
    std::erase(held_, e.key);
    return;
  }
  // A repeated down event for a held key is not a new press. After a release it is, so a key can
  // appear twice in one frame's lists.
  if (Contains(held_, e.key)) return;
  keysDown_.push_back(e.key);
  presses_.push_back({e.key, e.mods});
  held_.push_back(e.key);
}

void Input::ApplyPad(const PadEvent& e) {
  // An event for slot 2 creates slots 0 and 1 as well. Slots are never removed, so a slot keeps
  // its number.
  if (e.pad >= static_cast<int>(pads_.size())) pads_.resize(e.pad + 1);
  PadState& pad = pads_[e.pad];
  const bool on = e.value != 0;
  switch (e.kind) {
    case PadEvent::Kind::Connection:
      pad.connected = on;
      if (!on) {
        // An unplugged pad sends no releases of its own, so its buttons would otherwise stay held.
        // Presses already noted for this frame remain in down.
        pad.held.clear();
        pad.axes[0] = pad.axes[1] = 0;
      }
      break;
    case PadEvent::Kind::Axis:
      pad.axes[static_cast<int>(e.axis)] = e.value;
      break;
    case PadEvent::Kind::Button:
      if (!on) {
        std::erase(pad.held, e.button);
      } else if (!Contains(pad.held, e.button)) {
        pad.down.push_back(e.button);
        pad.held.push_back(e.button);
      }
      break;
  }
}

void Input::BeginFrame() {
  keysDown_.clear();
  presses_.clear();
  for (const KeyEvent& e : queuedKeys_) ApplyKey(e);
  // Keys, pads and pointers are looked at in this order, so when several are used in one frame the
  // later group wins. Key repeats do not count, as keysDown_ holds new presses only.
  if (!keysDown_.empty()) lastDevice_ = InputDevice::Keyboard;
  queuedKeys_.clear();
  for (PadState& pad : pads_) pad.down.clear();
  for (const PadEvent& e : queuedPads_) {
    ApplyPad(e);
    // The stick must pass half its travel, so a slight drift at rest does not take over as the
    // last device.
    if ((e.kind == PadEvent::Kind::Button && e.value > 0) || (e.kind == PadEvent::Kind::Axis && std::fabs(e.value) > 0.5f))
      lastDevice_ = InputDevice::Pad;
  }
  queuedPads_.clear();
  for (const PointerEvent& e : queuedPointers_)
    if (e.kind == PointerEvent::Kind::Down) lastDevice_ = e.pointerId == 0 ? InputDevice::Mouse : InputDevice::Touch;
  // The swap hands over this frame's events without copying; the clear then drops the previous
  // frame's, which would otherwise return on the next swap.
  pointers_.swap(queuedPointers_);
  queuedPointers_.clear();
  wheels_.swap(queuedWheels_);
  queuedWheels_.clear();
  text_.swap(queuedText_);
  queuedText_.clear();
}

bool Input::GetKeyDown(KeyCode key) const { return Contains(keysDown_, key); }

bool Input::GetKeyDown(KeyCode key, KeyMods mods) const {
  return std::any_of(presses_.begin(), presses_.end(),
                     [&](const KeyPress& p) { return p.key == key && p.mods == mods; });
}

bool Input::GetKey(KeyCode key) const { return Contains(held_, key); }

// Null for a negative slot or one no event has reached; the getters then answer false or 0. The
// pointer lasts only until ApplyPad grows pads_.
const Input::PadState* Input::Pad(int pad) const {
  return pad >= 0 && pad < static_cast<int>(pads_.size()) ? &pads_[pad] : nullptr;
}

bool Input::GetPadDown(PadButton button, int pad) const {
  const PadState* state = Pad(pad);
  return state && Contains(state->down, button);
}

bool Input::GetPadDownAny(PadButton button) const {
  return std::any_of(pads_.begin(), pads_.end(), [button](const PadState& p) { return Contains(p.down, button); });
}

bool Input::GetPad(PadButton button, int pad) const {
  const PadState* state = Pad(pad);
  return state && Contains(state->held, button);
}

float Input::GetPadAxis(PadAxis axis, int pad) const {
  const PadState* state = Pad(pad);
  return state ? state->axes[static_cast<int>(axis)] : 0;
}

int Input::padCount() const {
  return static_cast<int>(std::count_if(pads_.begin(), pads_.end(), [](const PadState& p) { return p.connected; }));
}

bool Input::IsPadConnected(int pad) const {
  const PadState* state = Pad(pad);
  return state && state->connected;
}

}  // namespace engine
