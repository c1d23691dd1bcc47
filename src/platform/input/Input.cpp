#include "platform/input/Input.h"

#include <algorithm>

namespace engine {

void Input::PushKeyDown(KeyCode key) { queuedKeys_.push_back({key, true}); }
void Input::PushKeyUp(KeyCode key) { queuedKeys_.push_back({key, false}); }
void Input::PushText(const std::string& utf8) { queuedText_ += utf8; }
void Input::PushPointer(PointerEvent event) { queuedPointers_.push_back(event); }
void Input::PushPad(PadButton button, bool down) { queuedPads_.push_back({button, down}); }
void Input::PushWheel(WheelEvent event) { queuedWheels_.push_back(event); }

void Input::BeginFrame() {
  keysDown_.clear();
  for (const KeyEvent& e : queuedKeys_) {
    const bool held = std::find(held_.begin(), held_.end(), e.key) != held_.end();
    if (e.down) {
      if (!held) {
        keysDown_.push_back(e.key);
        held_.push_back(e.key);
      }
    } else {
      std::erase(held_, e.key);
    }
  }
  queuedKeys_.clear();
  padDown_.clear();
  for (const auto& [button, down] : queuedPads_)
    if (down) padDown_.push_back(button);
  queuedPads_.clear();
  pointers_.swap(queuedPointers_);
  queuedPointers_.clear();
  wheels_.swap(queuedWheels_);
  queuedWheels_.clear();
  text_.swap(queuedText_);
  queuedText_.clear();
}

bool Input::GetKeyDown(KeyCode key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

bool Input::GetKey(KeyCode key) const { return std::find(held_.begin(), held_.end(), key) != held_.end(); }

bool Input::GetPadDown(PadButton button) const {
  return std::find(padDown_.begin(), padDown_.end(), button) != padDown_.end();
}

}  // namespace engine
