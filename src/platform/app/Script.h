#pragma once
// Plain-text player scripts: one action per line, '#' starts a comment. Paths are object paths:
// names from the top-level object down, separated by '/'; "Row#2" is the third of siblings
// that share the name Row (counted from 0).
//
//   tap PATH                  tap the button at PATH like a finger: it must be visible, on screen,
//                             interactable, not under a modal and not covered
//   drag PATH DX DY [SECONDS] press at PATH's centre, move by DX, DY design pixels (y up) over
//                             SECONDS (0.3 by default), lift
//   key KEY                   press and release a key: a letter or digit, or space, return,
//                             escape, backspace, tab, left, right, up, down, f11
//   pad [N] BUTTON            press and release a button of the script's pad N (1 when absent), a
//                             pad plugged in as the script first uses it: a, b, x, y, start, up,
//                             down, left, right
//   type PATH TEXT            type TEXT into the text field at PATH and end editing
//   wait SECONDS              let SECONDS of game time pass (scaled by the time scale)
//   wait-real SECONDS         let SECONDS of real time pass
//   wait-for PATH [SECONDS]   run frames until PATH is active; fail after SECONDS (10 by default)
//   frames N                  advance N frames
//   resize W H                make the window (or the headless frame) W x H pixels
//   expect-size W H           fail unless the window (or the headless frame) is W x H pixels
//   ads watch|skip            decide how the next rewarded video ends
//   screenshot FILE           write the current frame as a PNG
//   expect-active PATH        fail unless the object at PATH is active in the hierarchy
//   expect-inactive PATH      fail unless the object at PATH exists and is not active
//   expect-focus PATH         fail unless the widget at PATH has the keyboard and pad focus
//   expect-text PATH TEXT     fail unless the text widget at PATH shows exactly TEXT
//
// Every length of time is 0 to 3600 seconds (an hour of game time) and `frames` 0 to as many
// frames, so every walk ends; a number outside fails the parse. A UTF-8 byte-order mark at the
// start is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace engine {

struct ScriptAction {
  enum class Kind {
    Tap, Drag, Key, Pad, Type, Wait, WaitReal, WaitFor, Frames, Resize, Ads, Screenshot,
    ExpectActive, ExpectInactive, ExpectFocus, ExpectText, ExpectSize
  };
  Kind kind = Kind::Frames;
  std::string path;  // object path, or the file of a screenshot
  std::string text;
  double seconds = 0;
  int count = 0;     // frames: how many; pad: which of the script's pads, from 0
  KeyCode key = 0;
  PadButton pad = PadButton::A;
  Vec2 offset;       // drag: design pixels; resize, expect-size: width and height
  bool watched = true;  // ads: watch or skip
  int line = 0;      // 1-based line in the script, for messages
};

// How many pads a script may plug in.
inline constexpr int kScriptPads = 4;

struct ParsedScript {
  std::vector<ScriptAction> actions;
  std::string error;  // empty when the whole script parsed
};

ParsedScript ParseScript(std::string_view text);

}  // namespace engine
