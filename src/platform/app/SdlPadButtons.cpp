/*
 * Translates pad buttons between the game and SDL by searching one table of pairs in either
 * direction, so the two directions always agree.
 */
#include "platform/app/SdlPadButtons.h"

namespace engine {

namespace {
struct Pair {
  PadButton button;
  SDL_GameControllerButton sdl;
};
// Each button stands once on its side of the table. The searches stop at the first match, so a
// second pair for the same button would never be reached.
constexpr Pair kPairs[] = {{PadButton::A, SDL_CONTROLLER_BUTTON_A},
                           {PadButton::B, SDL_CONTROLLER_BUTTON_B},
                           {PadButton::X, SDL_CONTROLLER_BUTTON_X},
                           {PadButton::Y, SDL_CONTROLLER_BUTTON_Y},
                           {PadButton::Up, SDL_CONTROLLER_BUTTON_DPAD_UP},
                           {PadButton::Down, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
                           {PadButton::Left, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
                           {PadButton::Right, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
                           {PadButton::Start, SDL_CONTROLLER_BUTTON_START}};
}  // namespace

std::optional<PadButton> PadButtonOf(SDL_GameControllerButton button) {
  for (const Pair& p : kPairs)
    if (p.sdl == button) return p.button;
  // SDL has more buttons than the table, such as the shoulder buttons; the caller must expect no
  // answer for them.
  return std::nullopt;
}

SDL_GameControllerButton SdlButtonOf(PadButton button) {
  for (const Pair& p : kPairs)
    if (p.button == button) return p.sdl;
  return SDL_CONTROLLER_BUTTON_INVALID;
}

}  // namespace engine
