/*
 * Drains SDL's event queue once per frame and pushes each event it handles into Input, converting
 * pointer positions to output pixels and pad ids to slots on the way. Pads are opened and closed
 * by the device events in that same queue, and open_ maps each slot to its handle. The quit event
 * only sets a flag, which the owner reads after the frame.
 */
#include "platform/app/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/app/SdlPadButtons.h"
#include "platform/app/Window.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {
bool TogglesFullscreen(const SDL_KeyboardEvent& key) {
  return key.keysym.sym == SDLK_F11 ||
         ((key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
}

std::optional<PadAxis> ToPadAxis(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: return PadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return PadAxis::LeftY;
    default: return std::nullopt;
  }
}

KeyMods ToKeyMods(Uint16 mod) { return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0}; }

int InstanceIdOf(SDL_GameController* pad) {
  return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
}
}  // namespace

EventPump::EventPump(Input& input, Window* window, Renderer* renderer, Pads pads)
    : input_(input), window_(window), renderer_(renderer), pads_(pads) {
  // The script's pads start SDL's controllers themselves when they are first plugged in.
  if (pads_ == Pads::VirtualOnly) return;
  // If this fails, the pump still delivers keyboard, mouse and touch events; it just opens no pads
  // here.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "input: no game controller support: %s\n", SDL_GetError());
    return;
  }
  // Pads plugged in before start; SDL also announces them as added, which OpenPad ignores.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
}

EventPump::~EventPump() {
  // Closing needs SDL still running, so the pump must be destroyed before SDL_Quit.
  for (SDL_GameController* pad : open_)
    if (pad) SDL_GameControllerClose(pad);
}

int EventPump::padCount() const {
  // Counts handles rather than taking open_.size(), because freed slots stay in the list as null.
  return static_cast<int>(std::count_if(open_.begin(), open_.end(), [](SDL_GameController* p) { return p; }));
}

void EventPump::Poll() {
  // Checked on every poll, so events start flowing in the first frame after something else
  // initializes them.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(event);
}

void EventPump::Dispatch(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_KEYDOWN:
      // A held key reaches Input as a single press; this also keeps a held F11 from flipping the
      // window back and forth.
      if (e.key.repeat) break;
      if (TogglesFullscreen(e.key)) {
        if (window_) window_->ToggleFullscreen();
        break;
      }
      input_.PushKeyDown(e.key.keysym.sym, ToKeyMods(e.key.keysym.mod));
      break;
    case SDL_KEYUP:
      // Input never saw the shortcut's press, so its release is withheld too.
      if (!TogglesFullscreen(e.key)) input_.PushKeyUp(e.key.keysym.sym);
      break;
    case SDL_TEXTINPUT:
      input_.PushText(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events; SDL's mouse copies of them would count twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      input_.PushPointer({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0,
                          WindowToOutput(float(e.button.x), float(e.button.y))});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input_.PushPointer({PointerEvent::Kind::Move, 0, WindowToOutput(float(e.motion.x), float(e.motion.y))});
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      input_.PushWheel({WindowToOutput(float(e.wheel.mouseX), float(e.wheel.mouseY)),
                        {e.wheel.preciseX, e.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      const PointerEvent::Kind kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                      : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                               : PointerEvent::Kind::Move;
      // The mouse is pointer 0, so fingers are shifted up by one: finger 0 becomes pointer 1 and
      // cannot be mistaken for the mouse.
      input_.PushPointer({kind, int(e.tfinger.fingerId) + 1, TouchToOutput(e.tfinger.x, e.tfinger.y)});
      break;
    }
    // SDL's `which` is a device index when a pad is added but an instance id when it is removed,
    // hence the different parameters of OpenPad and ClosePad.
    case SDL_CONTROLLERDEVICEADDED:
      OpenPad(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int slot = SlotOf(e.cbutton.which);
      // Drops buttons without a PadButton and events from pads this pump has not opened.
      if (auto button = PadButtonOf(SDL_GameControllerButton(e.cbutton.button)); button && slot >= 0)
        input_.PushPad(*button, e.type == SDL_CONTROLLERBUTTONDOWN, slot);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int slot = SlotOf(e.caxis.which);
      if (auto axis = ToPadAxis(e.caxis.axis); axis && slot >= 0)
        input_.PushPadAxis(*axis, float(e.caxis.value) / SDL_JOYSTICK_AXIS_MAX, slot);
      break;
    }
    default:
      break;
  }
}

void EventPump::OpenPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (pads_ == Pads::VirtualOnly && !SDL_JoystickIsVirtual(deviceIndex)) return;
  // A pad found by the constructor is announced again as added; opening it twice would give it two
  // slots.
  if (SlotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    std::fprintf(stderr, "input: cannot open game controller %d: %s\n", deviceIndex, SDL_GetError());
    return;
  }
  // Takes the lowest free slot: with slots {A, null, C} the new pad gets 1, and with none free it
  // is appended as 3 after {A, B, C}.
  auto freeSlot = std::find(open_.begin(), open_.end(), nullptr);
  if (freeSlot == open_.end()) freeSlot = open_.insert(open_.end(), nullptr);
  *freeSlot = pad;
  input_.PushPadConnected(int(freeSlot - open_.begin()), true);
}

void EventPump::ClosePad(int instanceId) {
  const int slot = SlotOf(instanceId);
  if (slot < 0) return;
  SDL_GameControllerClose(open_[slot]);
  // The entry is nulled, not erased, so the pads behind it keep their slot numbers.
  open_[slot] = nullptr;
  input_.PushPadConnected(slot, false);
}

int EventPump::SlotOf(int instanceId) const {
  for (size_t slot = 0; slot < open_.size(); ++slot)
    if (open_[slot] && InstanceIdOf(open_[slot]) == instanceId) return int(slot);
  return -1;
}

bool EventPump::Rumble(int milliseconds, float strength) {
  // Scales to SDL's 16-bit motor range after clamping, so 0.5 gives 32767 and anything above 1
  // gives 65535.
  const Uint16 level = Uint16(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
  bool any = false;
  // Goes through all pads even after one succeeds, since each needs its own call; SDL returns 0 on
  // success.
  for (SDL_GameController* pad : open_)
    if (pad && SDL_GameControllerRumble(pad, level, level, Uint32(std::max(0, milliseconds))) == 0) any = true;
  return any;
}

Vec2 EventPump::WindowToOutput(float x, float y) const {
  if (!window_ || !renderer_) return {x, y};
  const Vec2 windowSize = window_->size();
  // A window without area would make the division below meaningless, so the position passes
  // through unscaled.
  if (windowSize.x <= 0 || windowSize.y <= 0) return {x, y};
  // Window coordinates and output pixels differ on high-density displays: in a window 800 wide
  // with output 1600 wide, x 100 becomes 200.
  return {x * renderer_->outputWidth() / windowSize.x, y * renderer_->outputHeight() / windowSize.y};
}

Vec2 EventPump::TouchToOutput(float x, float y) const {
  // SDL reports fingers as fractions of the window, so they are multiplied by the size directly:
  // 0.5 across a 1600 pixel output is 800.
  if (renderer_) return {x * renderer_->outputWidth(), y * renderer_->outputHeight()};
  if (window_) return {x * window_->size().x, y * window_->size().y};
  return {x, y};
}

}  // namespace engine
