#pragma once
#include <SDL_gamecontroller.h>

#include <optional>

#include "platform/input/Input.h"

namespace engine {

// The game's pad buttons as SDL's game controller layout names them, both ways: the event pump
// reads real and virtual pads by it, the script's pads press by it.
std::optional<PadButton> PadButtonOf(SDL_GameControllerButton button);
SDL_GameControllerButton SdlButtonOf(PadButton button);

}  // namespace engine
