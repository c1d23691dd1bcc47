/*
 * Reads arenas.json into an ArenaCatalog: the shared measures first, then each arena with its
 * variants and their pieces. Every read goes through one TuningReader, so the first missing or
 * misshapen value throws and no half-filled catalog is returned.
 */
#include "scene/arenas/ArenaCatalog.h"

#include "scene/fighters/TuningReader.h"

using engine::Json;

ArenaCatalog ArenaCatalog::Load(const std::string& dataDirectory) {
  const TuningReader r(dataDirectory, "arenas.json");
  const Json& root = r.root();
  ArenaCatalog c;
  c.wallHeight = r.Number(root, "wallHeight");
  c.ceilingHeight = r.Number(root, "ceilingHeight");
  c.floorFriction = r.Number(root, "floorFriction");
  c.floorBounciness = r.Number(root, "floorBounciness");
  c.wallFriction = r.Number(root, "wallFriction");
  c.wallBounciness = r.Number(root, "wallBounciness");
  c.backgroundScale = r.Number(root, "backgroundScale");
  c.backgroundY = r.Number(root, "backgroundY");
  for (const Json& x : r.Array(root, "oneForAllDividers")) {
    // The list's elements have no names for Number to look up, so their type is checked here.
    if (!x.is_number()) r.Fail("oneForAllDividers", "must hold numbers");
    c.oneForAllDividers.push_back(x.get<float>());
  }
  for (const Json& a : r.Array(root, "arenas")) {
    ArenaTheme theme{r.Text(a, "slug"), r.Text(a, "name"), {}};
    for (const Json& v : r.Array(a, "variants")) {
      ArenaVariant variant{r.Number(v, "floorWidth"), {}};
      for (const Json& p : r.Array(v, "pieces")) {
        ArenaPiece piece{r.Text(p, "piece"), {r.Number(p, "x"), r.Number(p, "y")}};
        // Any other kind is refused at load, with the arena's slug in the message.
        if (piece.piece != "bump" && piece.piece != "platform")
          r.Fail(theme.slug + " piece", "must be \"bump\" or \"platform\"");
        variant.pieces.push_back(piece);
      }
      theme.variants.push_back(std::move(variant));
    }
    // The sandbox takes its variant number modulo this count, so an empty list would make it
    // divide by zero.
    if (theme.variants.empty()) r.Fail(theme.slug, "needs at least one variant");
    c.arenas.push_back(std::move(theme));
  }
  // The field cycles through and indexes the arenas: none leaves it nothing to stand on.
  if (c.arenas.empty()) r.Fail("arenas", "lists no arena to play in");
  return c;
}
