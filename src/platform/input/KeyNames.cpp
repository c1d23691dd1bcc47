/*
 * Translates between key codes and the words used for them, in scripts and on buttons. Letters and
 * digits are worked out from their ASCII codes, and other keys come from one table that both
 * directions search.
 */
#include "platform/input/KeyNames.h"

#include <SDL_keycode.h>

#include <cctype>

namespace engine {

namespace {

struct NamedKey {
  const char* name;
  const char* label;
  KeyCode key;
};

// Searched from the top: "return" and "enter" give the same key, and KeyLabel takes the first row
// that matches it.
constexpr NamedKey kNamedKeys[] = {
    {"space", "Space", SDLK_SPACE},       {"return", "Return", SDLK_RETURN}, {"enter", "Return", SDLK_RETURN},
    {"escape", "Esc", SDLK_ESCAPE},       {"backspace", "Backspace", SDLK_BACKSPACE},
    {"tab", "Tab", SDLK_TAB},             {"left", "Left", SDLK_LEFT},       {"right", "Right", SDLK_RIGHT},
    {"up", "Up", SDLK_UP},                {"down", "Down", SDLK_DOWN},       {"f11", "F11", SDLK_F11}};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  if (name.size() == 1) {
    // isalnum is undefined for negative values, which a plain char can hold.
    const unsigned char c = static_cast<unsigned char>(name[0]);
    // Single letters match in either case, "A" giving 97, but the table's names must match
    // exactly.
    if (std::isalnum(c)) return static_cast<KeyCode>(std::tolower(c));
  }
  for (const NamedKey& n : kNamedKeys)
    if (name == n.name) return n.key;
  return std::nullopt;
}

std::string KeyLabel(KeyCode key) {
  // The range check comes first because isalnum accepts only unsigned char values and EOF, and
  // SDL's codes for keys such as the arrows are far larger.
  if (key > 0 && key < 128 && std::isalnum(key)) return std::string(1, static_cast<char>(std::toupper(key)));
  for (const NamedKey& n : kNamedKeys)
    if (key == n.key) return n.label;
  return "?";
}

std::string TextOfKey(KeyCode key) {
  if (key == SDLK_SPACE || (key > 0 && key < 128 && std::isalnum(key))) return std::string(1, static_cast<char>(key));
  return {};
}

}  // namespace engine
