#pragma once
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace engine {

class Application;
class Object;
namespace ui {
class Button;
}  // namespace ui

// What a player can do, by object path, for scripts and tests: tap, drag, press keys and pad
// buttons, type, let time pass, look at the screen. Taps and drags go through the real pointer
// path, so a button a player could not tap (hidden, covered, blocked by a modal, off screen)
// cannot be tapped here either, and the failure says why. Each input action is followed by
// the frames a real one takes.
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
  // Whether a tap on the button at the path would reach it now, without tapping.
  Result CanTap(std::string_view path) const;
  // Press at the object's centre, move by `by` design pixels (y up) over `seconds`, lift.
  Result Drag(std::string_view path, Vec2 by, double seconds);
  // Presses and releases a key; a letter, a digit or the space bar also types its text, as a
  // keyboard sends it.
  void PressKey(KeyCode key);
  // Presses and releases a button of the script's pad `pad` (0 is its first), a plugged-in pad
  // (see ScriptPads); a pad not plugged in yet is plugged in first, with every pad before it.
  void PressPad(PadButton button, int pad = 0);
  Result Type(std::string_view path, const std::string& text);
  // Game time stands still while the time scale is 0; this gives up after a long freeze.
  Result WaitGameSeconds(double seconds);
  void WaitRealSeconds(double seconds);
  // Frames until the object is active; at most `seconds` worth of frames at 60 a second.
  Result WaitFor(std::string_view path, double seconds);
  void Frames(int count);
  // The window, or the headless frame, becomes this size; the next frame is fitted to it.
  Result Resize(int width, int height);
  Result DecideNextRewardedVideo(bool watched);
  // Draws the frame as it stands, without advancing time. Why a shot failed is the renderer's
  // to report; the result only says that it did.
  Result Screenshot(const std::string& file);
  Result ExpectActive(std::string_view path) const;
  Result ExpectInactive(std::string_view path) const;
  Result ExpectFocus(std::string_view path) const;
  Result ExpectText(std::string_view path, std::string_view text) const;
  // The window, or the headless frame, is this size (as Resize takes it).
  Result ExpectSize(int width, int height) const;
  // The text a text widget (or text field) at the path shows; !ok when there is none.
  Result TextOf(std::string_view path, std::string& out) const;

 private:
  // The object at the path, or why there is none (naming what the nearest parent holds).
  Result Resolve(std::string_view path, Object*& out) const;
  // Where a finger would press the object, or why a player could not press it.
  Result PressPoint(std::string_view path, Object& object, Vec2& screen) const;
  // The button at the path and where a tap would press it, or why a player could not tap it.
  Result TapPoint(std::string_view path, ui::Button*& button, Vec2& at) const;

  Application& app_;
};

}  // namespace engine
