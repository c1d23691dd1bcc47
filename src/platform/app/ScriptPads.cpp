/*
 * Gives a script its pads, as SDL virtual joysticks where possible and otherwise as events pushed
 * straight into the game's input. Plug fills the slots in order and Set picks the route by index:
 * slots below the size of virtual_ go through SDL, later ones directly. That works because direct_
 * is not cleared once set, so virtual pads always come first.
 */
#include "platform/app/ScriptPads.h"

#include <SDL.h>

#include <cstdio>

#include "platform/app/SdlPadButtons.h"

namespace engine {

ScriptPads::~ScriptPads() {
  for (SDL_Joystick* joystick : virtual_) {
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
    // Detaching takes a device index, which shifts as devices come and go, so it is looked up from
    // the lasting instance id.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    SDL_JoystickClose(joystick);
  }
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool ScriptPads::StartSdl() {
  // SDL is tried once and the outcome kept, so a failure is reported only once.
  if (sdlTried_) return sdlStarted_;
  sdlTried_ = true;
  // A walk in a window that is not in front still presses its pads.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  sdlStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!sdlStarted_) std::fprintf(stderr, "script: no virtual pads (%s); pads go to the game directly\n", SDL_GetError());
  return sdlStarted_;
}

bool ScriptPads::AttachVirtual() {
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Script pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* joystick = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!joystick) {
    // A pad that was attached but could not be opened is removed again, or it would stay plugged
    // in with nothing tracking it.
    if (index >= 0) SDL_JoystickDetachVirtual(index);
    std::fprintf(stderr, "script: cannot plug in a virtual pad (%s); pads go to the game directly\n", SDL_GetError());
    return false;
  }
  virtual_.push_back(joystick);
  return true;
}

bool ScriptPads::Plug(int pad) {
  if (pad < plugged_) return false;
  // If pads 0 and 1 attach and pad 2 fails, plugged_ stays at 2, and the loop below announces pad
  // 2 to the game directly.
  while (plugged_ <= pad && !direct_) {
    direct_ = !StartSdl() || !AttachVirtual();
    if (!direct_) ++plugged_;
  }
  // Once one pad goes to the game directly, the later ones do too, each in the slot the
  // script numbers it by.
  for (; plugged_ <= pad; ++plugged_) input_.PushPadConnected(plugged_, true);
  return true;
}

void ScriptPads::Set(int pad, PadButton button, bool down) {
  // Presses on a pad that was never plugged in are ignored.
  if (pad < 0 || pad >= plugged_) return;
  if (pad < static_cast<int>(virtual_.size()))
    SDL_JoystickSetVirtualButton(virtual_[pad], SdlButtonOf(button), down ? SDL_PRESSED : SDL_RELEASED);
  else
    input_.PushPad(button, down, pad);
}

}  // namespace engine
