#pragma once
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Math.h"

typedef struct _SDL_GameController SDL_GameController;
union SDL_Event;

namespace engine {

class Input;
class Renderer;
class Window;

// Turns SDL's events into Input's: keys (SDL key codes, with Shift, Ctrl and Alt), text, mouse
// and touch as pointer events in renderer output pixels, the mouse wheel, game controller
// buttons and left stick, and quit. Input is built from events only (the keyboard state array is not read: it stays
// empty under the dummy driver). F11 and Alt+Enter toggle full screen on the window. Add it to
// the scene before Input, or call Poll before each frame.
//
// Each open pad holds a slot, 0, 1, ... in the order the pads came; its events reach Input under
// that slot. An unplugged pad frees its slot for the next pad plugged in, and a pad plugged in
// during play is opened at once.
class EventPump : public FrameSystem {
 public:
  // Which pads it opens: every one, or only SDL's virtual ones (a headless game, which the
  // pads of the machine it runs on must not reach, hears only the pads of its script).
  enum class Pads { All, VirtualOnly };

  // window and renderer may be null (headless); pointer positions then stay in window units.
  // With VirtualOnly it starts no part of SDL itself and polls nothing until something else
  // (the script's pads) has started SDL's events.
  EventPump(Input& input, Window* window, Renderer* renderer, Pads pads = Pads::All);
  ~EventPump() override;
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  void Poll();
  void BeginFrame() override { Poll(); }

  bool quitRequested() const { return quitRequested_; }
  int padCount() const;
  // Vibrates every open pad for ms milliseconds at strength 0..1; false when no pad can rumble.
  bool Rumble(int milliseconds, float strength = 1);

 private:
  void Dispatch(const SDL_Event& event);
  void OpenPad(int deviceIndex);
  void ClosePad(int instanceId);
  // The slot of the open pad with this joystick instance id, or -1.
  int SlotOf(int instanceId) const;
  Vec2 WindowToOutput(float x, float y) const;
  Vec2 TouchToOutput(float x, float y) const;

  Input& input_;
  Window* window_;
  Renderer* renderer_;
  Pads pads_;
  std::vector<SDL_GameController*> open_;  // by slot; null for a free slot
  bool quitRequested_ = false;
};

}  // namespace engine
