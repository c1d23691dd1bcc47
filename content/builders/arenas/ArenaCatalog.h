#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/io/ContentReader.h"

// An obstacle of an arena variant: "bump" (a dome on the floor) or "platform" (a ledge).
// Its art is maps/<slug>/<piece>.svg; `at` is the middle of its base, or of a ledge.
struct ArenaPiece {
  std::string piece;
  engine::Vec2 at;
};

struct ArenaVariant {
  float floorWidth = 12;
  std::vector<ArenaPiece> pieces;
};

struct ArenaTheme {
  std::string slug;  // the art folder under content/art/maps/
  std::string name;
  std::vector<ArenaVariant> variants;
  engine::Color sky;  // the backdrop's colour at its top edge: what a taller view shows above it
};

// content/data/arenas.json: the seven arenas in map catalog order and their shared measures.
struct ArenaCatalog {
  float wallHeight = 12;
  float ceilingHeight = 12;
  float floorFriction = 0.8f;
  float floorBounciness = 0;
  float wallFriction = 0.05f;  // walls, dividers and the ceiling
  float wallBounciness = 0.6f;
  // The earth under the floor: its top is the floor's top; this wide (centred on the arena) and
  // this deep, past the edge of anything a camera of the game shows.
  float earthWidth = 64;
  float earthDepth = 16;
  // Where the backdrops' bottom edge rests in the world (BackdropHolder): at or below the
  // floor's top, so the picture's own ground hides behind the floor.
  float backdropGround = -0.6f;
  // How much of the earth under the floor a match camera shows at most: room for the kick
  // buttons in the lower corners, below the play.
  float viewBelowFloor = 2.8f;
  std::vector<float> oneForAllDividers;  // x of the walls between the one-for-all bouts
  // The fixed one-for-all camera over the middle of the arena: the four bouts across the
  // screen's width, the floor low enough for the kick buttons under it.
  float oneForAllViewSize = 3.6f;   // orthographic size
  float oneForAllViewCentreY = 1.5f;  // height of the view's middle
  float oneForAllViewShowWidth = 12.8f;  // the width kept in view on any screen
  std::vector<ArenaTheme> arenas;

  // Every value has a range (sizes positive, pieces and dividers on the floor, below the
  // ceiling); one outside it throws engine::ContentError naming the file, the value and the rule.
  static ArenaCatalog Load(const std::string& dataDirectory);
  static ArenaCatalog Read(const engine::ContentReader& file);
};
