#pragma once
#include <string>

#include "platform/core/Template.h"
#include "builders/fighters/FighterTuning.h"

// Skins by character slug (the art folder under content/art/characters/).
struct PairSkins {
  std::string left = "pip";
  std::string right = "pip";
};

// The fighter pair: a root with PlayObject; under it a "Left" and a "Right" fighter facing each
// other, each a head (Player, drivers, hip joint, head tag) ringed in its side's colour (blue on
// the left, orange on the right), a leg and a foot; and the marker "Cd" ("You", fading once the
// rally is under way) over the right fighter. The pair stands on y = 0 of its parent, centred on
// x = 0.
//
//   PlayObject
//   ├─ Left   ─ Head (PlayerHead) ─ Ring, Effect;  Leg;  Foot ─ ForcePos
//   ├─ Right  ─ Head (PlayerHead2) ─ Ring, Effect;  Leg;  Foot ─ ForcePos
//   └─ Cd
//
// The floor removes the fallen fighter by destroying its head's parent. obj is the right head:
// the fighter the player steers wherever one does. Sprites load when the scene has a SpriteCache.
engine::Template MakePairTemplate(const FighterTuning& tuning, PairSkins skins = {});
