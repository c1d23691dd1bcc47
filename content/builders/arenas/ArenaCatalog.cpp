#include "builders/arenas/ArenaCatalog.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "builders/Catalogs.h"

using engine::ContentNode;
using engine::NumberRange;

namespace {

// Measures the physics engine can build and the camera can show; a zero-width floor or a
// coordinate far outside the field stops the engine on an assertion.
const NumberRange kHeight = NumberRange::Between(1, 100);
const NumberRange kFriction = NumberRange::Between(0, 10);
const NumberRange kFloorWidth = NumberRange::Between(2, 100);
const NumberRange kEarthExtent = NumberRange::Between(1, 1000);

ArenaVariant ReadVariant(const ContentNode& node, float ceilingHeight) {
  ArenaVariant variant{node.Member("floorWidth").Float(kFloorWidth), {}};
  const float half = variant.floorWidth / 2;
  for (const ContentNode& p : node.Member("pieces").Items()) {
    ArenaPiece piece;
    piece.piece = p.Member("piece").Named<std::string>({{"bump", "bump"}, {"platform", "platform"}});
    // Inside the walls and below the ceiling.
    piece.at = {p.Member("x").Float(NumberRange::Between(-half, half)),
                p.Member("y").Float(NumberRange::Between(0, ceilingHeight))};
    variant.pieces.push_back(piece);
  }
  return variant;
}

}  // namespace

ArenaCatalog ArenaCatalog::Read(const engine::ContentReader& file) {
  const ContentNode root = file.root();
  ArenaCatalog c;
  c.wallHeight = root.Member("wallHeight").Float(kHeight);
  c.ceilingHeight = root.Member("ceilingHeight").Float(kHeight);
  c.floorFriction = root.Member("floorFriction").Float(kFriction);
  c.floorBounciness = root.Member("floorBounciness").Float(NumberRange::Fraction());
  c.wallFriction = root.Member("wallFriction").Float(kFriction);
  c.wallBounciness = root.Member("wallBounciness").Float(NumberRange::Fraction());
  c.earthWidth = root.Member("earthWidth").Float(kEarthExtent);
  c.earthDepth = root.Member("earthDepth").Float(kEarthExtent);
  c.backdropGround = root.Member("backdropGround").Float(NumberRange::Between(-10, 0));
  c.viewBelowFloor = root.Member("viewBelowFloor").Float(NumberRange::Between(0, 10));
  // Map ids index the arenas: a map of the map catalog without its arena would put the fighters
  // up over nothing, to fall for ever.
  const ContentNode arenas = root.Member("arenas");
  if (arenas.Items().size() != size_t(CatalogRules::arenas))
    arenas.Fail("needs the " + std::to_string(CatalogRules::arenas) + " arenas of the map catalog, in its order; found " +
                std::to_string(arenas.Items().size()));
  for (const ContentNode& a : arenas.Items()) {
    ArenaTheme theme{a.Member("slug").NonEmptyText(), a.Member("name").Text(), {}, a.Member("sky").Colour()};
    for (const ContentNode& v : a.Member("variants").Items(1)) theme.variants.push_back(ReadVariant(v, c.ceilingHeight));
    c.arenas.push_back(std::move(theme));
  }
  // One-for-all plays on each arena's first variant: its dividers stand on every such floor.
  float half = c.arenas.front().variants.front().floorWidth / 2;
  for (const ArenaTheme& theme : c.arenas) half = std::min(half, theme.variants.front().floorWidth / 2);
  for (const ContentNode& x : root.Member("oneForAllDividers").Items())
    c.oneForAllDividers.push_back(x.Float(NumberRange::Between(-half, half)));
  const ContentNode view = root.Member("oneForAllView");
  c.oneForAllViewSize = view.Member("orthographicSize").Float(kHeight);
  c.oneForAllViewCentreY = view.Member("centreY").Float(NumberRange::Between(0, c.ceilingHeight));
  c.oneForAllViewShowWidth = view.Member("showWidth").Float(NumberRange::Between(1, 1000));
  file.RefuseUnknownMembers();
  return c;
}

ArenaCatalog ArenaCatalog::Load(const std::string& dataDirectory) {
  return Read(engine::ContentReader(std::filesystem::path(dataDirectory) / "arenas.json"));
}
