#pragma once
#include <vector>

#include "platform/input/Input.h"

typedef struct _SDL_Joystick SDL_Joystick;

namespace engine {

// The pads a player script presses, numbered from 0 as the script counts them. Each is one of
// SDL's virtual game controllers, plugged in when the script first uses it (with every pad
// before it), so a scripted press goes through SDL's controller mapping, hot-plug and events as
// a real pad's does, and the game's event pump gives it the next free slot. Where SDL cannot
// make a virtual controller, the pads are plugged into Input directly, one slot each.
class ScriptPads {
 public:
  explicit ScriptPads(Input& input) : input_(input) {}
  ~ScriptPads();
  ScriptPads(const ScriptPads&) = delete;
  ScriptPads& operator=(const ScriptPads&) = delete;

  // Plugs in pads 0 to `pad` that are not in yet; true when it plugged any. A pad plugged in
  // reaches the game in the next frame, and a press before then is not seen.
  bool Plug(int pad);
  // Holds the button of a plugged pad down, or lets it go.
  void Set(int pad, PadButton button, bool down);
  // Whether the pads are SDL's virtual controllers (false until one is plugged in).
  bool areVirtual() const { return !virtual_.empty(); }

 private:
  bool StartSdl();
  bool AttachVirtual();

  Input& input_;
  int plugged_ = 0;
  bool sdlTried_ = false, sdlStarted_ = false;
  bool direct_ = false;  // SDL could not make a pad: the rest are plugged into Input
  std::vector<SDL_Joystick*> virtual_;  // by script pad, while SDL makes them
};

}  // namespace engine
