#pragma once
#include <string>
#include <string_view>

#include "platform/input/Input.h"

namespace engine {

class Application;
class Object;

// What a player can do, by object path, for scripts and tests: tap, press keys, type, let
// time pass, look at the screen. Each input action is followed by one frame, as a real tap
// lands in a frame.
class PlayerActions {
 public:
  struct Result {
    bool ok = true;
    std::string message;  // why not, when !ok
    explicit operator bool() const { return ok; }
  };

  explicit PlayerActions(Application& app) : app_(app) {}

  Object* Find(std::string_view path) const;
  Result Tap(std::string_view path);
  void PressKey(KeyCode key);
  Result Type(std::string_view path, const std::string& text);
  // Game time stands still while the time scale is 0; this gives up after a long freeze.
  Result WaitGameSeconds(double seconds);
  void WaitRealSeconds(double seconds);
  void Frames(int count);
  // Draws the frame as it stands, without advancing time. Why a shot failed is the renderer's
  // to report; the result only says that it did.
  Result Screenshot(const std::string& file);
  Result ExpectActive(std::string_view path) const;
  Result ExpectText(std::string_view path, std::string_view text) const;
  // The text a text widget (or text field) at the path shows; !ok when there is none.
  Result TextOf(std::string_view path, std::string& out) const;

 private:
  Application& app_;
};

}  // namespace engine
