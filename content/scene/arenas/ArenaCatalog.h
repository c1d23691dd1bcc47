#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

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
};

// content/data/arenas.json: the seven arenas in map catalog order and their shared measures.
struct ArenaCatalog {
  float wallHeight = 12;
  float ceilingHeight = 12;
  float floorFriction = 0.8f;
  float floorBounciness = 0;
  float wallFriction = 0.05f;  // walls, dividers and the ceiling
  float wallBounciness = 0.6f;
  float backgroundScale = 2;
  float backgroundY = 4.5f;
  std::vector<float> oneForAllDividers;  // x of the walls between the one-for-all bouts
  std::vector<ArenaTheme> arenas;

  // Throws TuningError naming the file and the value.
  static ArenaCatalog Load(const std::string& dataDirectory);
};
