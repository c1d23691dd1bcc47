#pragma once

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A character's shop picture and name on a portrait and a label, the way the two-player set-up,
// its picker rows and the face-off show a fighter. An id outside the character catalog leaves
// both as they are.
void ShowCharacter(engine::ui::Image& image, engine::ui::Text& name, int characterId);
// The shop picture alone (the online opponent search names its fighters by player name).
void ShowPortrait(engine::ui::Image& image, int characterId);
