#pragma once
// Plain-text player scripts: one action per line, '#' starts a comment.
//
//   tap PATH              click the button at the object path (top-level name first, '/' between names)
//   key KEY               press and release a key: a letter or digit, or space, return, escape,
//                         backspace, tab, left, right, up, down, f11
//   type PATH TEXT        type TEXT into the text field at PATH and end editing
//   wait SECONDS          let SECONDS of game time pass (scaled by the time scale)
//   wait-real SECONDS     let SECONDS of real time pass
//   frames N              advance N frames
//   screenshot FILE       write the current frame as a PNG
//   expect-active PATH    fail unless the object at PATH is active in the hierarchy
//   expect-text PATH TEXT fail unless the text widget at PATH shows exactly TEXT
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

struct ScriptAction {
  enum class Kind { Tap, Key, Type, Wait, WaitReal, Frames, Screenshot, ExpectActive, ExpectText };
  Kind kind = Kind::Frames;
  std::string path;  // object path, or the file of a screenshot
  std::string text;
  double seconds = 0;
  int count = 0;
  KeyCode key = 0;
  int line = 0;      // 1-based line in the script, for messages
};

struct ParsedScript {
  std::vector<ScriptAction> actions;
  std::string error;  // empty when the whole script parsed
};

ParsedScript ParseScript(std::string_view text);

}  // namespace engine
