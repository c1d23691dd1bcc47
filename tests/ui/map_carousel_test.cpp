// The map choice of the two-player set-up, as a player makes it: a tap on a cell, a drag that
// comes to rest, the random row, and what the screen shows afterwards.
#include <cmath>
#include <set>

#include "TwoPlayerWalk.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "ui/menus/ChangeMapScrollView.h"
#include "ui/menus/UIChangeMap.h"
#include "persistence/EncryptHelper.h"
#include "platform/input/KeyNames.h"

namespace two_player {
namespace {

class MapCarouselTest : public TwoPlayerWalk {
 protected:
  UIChangeMap& screen() { return *game.Find(kMap)->GetComponent<UIChangeMap>(); }
  engine::ui::ScrollView& view() { return *screen().scrollView->positionController; }
  const MapInformation& row(int map) { return GameManager::ins->mapData.mapData[static_cast<size_t>(map)]; }
  int randomRow() { return GameManager::ins->mapData.randomMapId(); }

  std::string FaceOf(int map) {
    return game.Find(Cell(map))->GetComponent<engine::ui::Image>()->sprite()->name;
  }
  std::string Picture() { return screen().mapImage->sprite()->name; }
  void Settle() { game.WaitReal(0.6); }

  // Every way of choosing ends with the screen, the stored value, the carousel and the
  // highlight agreeing.
  void ExpectChosen(int map) {
    EXPECT_EQ(screen().mapSelected, map);
    EXPECT_EQ(screen().scrollView->context()->SelectedIndex(), map);
    EXPECT_EQ(GameManager::ins->UsedMap(), map);
    EXPECT_EQ(game.StoredInt("Used Map Key"), map);
    EXPECT_EQ(game.Text(kMap + "/mapName"), row(map).mapName);
    EXPECT_EQ(Picture(), row(map).changeMapImage);
    EXPECT_FLOAT_EQ(view().position(), static_cast<float>(map));
    EXPECT_EQ(FaceOf(map), row(map).changedMapIcon);
    // Drawn above its neighbours.
    const engine::Object& cell = *game.Find(Cell(map))->parent();
    EXPECT_EQ(cell.parent()->children().back(), &cell);
  }
};

TEST_F(MapCarouselTest, TheScreenOpensOnTheStoredMap) {
  GameManager::ins->SetUsedMap(3);
  OpenMapScreen();
  Settle();
  ExpectChosen(3);
  EXPECT_EQ(FaceOf(2), row(2).changeMapIcon);
}

TEST_F(MapCarouselTest, TappingACellChoosesItAndStoresItAtOnce) {
  OpenMapScreen();
  Settle();
  ASSERT_TRUE(game.Tap(Cell(1)));
  // Stored in the tap's own frames, before the carousel has arrived.
  EXPECT_TRUE(view().isMoving());
  EXPECT_EQ(game.StoredInt("Used Map Key"), 1);
  Settle();
  ExpectChosen(1);
  EXPECT_EQ(FaceOf(0), row(0).changeMapIcon);
}

TEST_F(MapCarouselTest, ADragComesToRestOnAWholeMapAndChoosesIt) {
  OpenMapScreen();
  Settle();
  ASSERT_TRUE(game.player().Drag(kCarousel, {-2.3f * view().settings.itemSpacing, 0}, 0.5));
  EXPECT_TRUE(view().isMoving());
  game.WaitReal(3);
  ASSERT_FALSE(view().isMoving());
  const int rest = static_cast<int>(std::lround(view().position()));
  EXPECT_GE(rest, 2) << "flung on past where the finger left it";
  ExpectChosen(rest);
}

TEST_F(MapCarouselTest, TheRandomRowIsTheLastAndEachRallyDrawsARealArena) {
  OpenMapScreen();
  // Flung past the end, the carousel rests on its last row.
  ASSERT_TRUE(game.player().Drag(kCarousel, {-20 * view().settings.itemSpacing, 0}, 0.3));
  game.WaitReal(2);
  ExpectChosen(randomRow());
  EXPECT_EQ(row(randomRow()).mapName, "Random");

  StartMatch();
  ASSERT_TRUE(game.Tap(kReady + "/leftBtn"));
  std::set<int> arenas;
  // A match of five rallies, the left player losing each.
  for (int rally = 0; rally < GameController::kWinningPoints; ++rally) {
    const int shown = ShownArena();
    ASSERT_GE(shown, 0) << "one variant of one arena stands in rally " << rally;
    EXPECT_LT(shown, GameManager::ins->mapData.arenaCount());
    arenas.insert(shown);
    KickUntilPoint(kLeftKick);
    if (rally + 1 < GameController::kWinningPoints) NextRally();
  }
  EXPECT_GT(arenas.size(), 1u) << "every rally in the same arena";
}

TEST_F(MapCarouselTest, AStoredMapOutsideTheCatalogSelectsNothing) {
  OpenMapScreen();
  ASSERT_TRUE(game.Tap(Cell(2)));
  Settle();
  ASSERT_TRUE(game.Tap(kMap + "/backBtn"));
  GameManager::ins->SetUsedMap(static_cast<int>(GameManager::ins->mapData.mapData.size()) + 3);
  ASSERT_TRUE(game.Tap(kHome + "/twoPlayerBtn"));
  Settle();
  EXPECT_EQ(screen().mapSelected, 2);
  EXPECT_FLOAT_EQ(view().position(), 2);
  EXPECT_EQ(Picture(), row(2).changeMapImage);
  EXPECT_EQ(game.Text(kMap + "/mapName"), row(2).mapName);
}

TEST_F(MapCarouselTest, TappingTheChosenCellScrollsAgainAndChangesNothingElse) {
  OpenMapScreen();
  ASSERT_TRUE(game.Tap(Cell(1)));
  Settle();
  // Something else in the file shows whether the tap writes it again.
  GameManager::ins->SetUsedMap(1);
  game.Frames(1);
  EncryptHelper::SaveInt("Used Map Key", 6);
  ASSERT_TRUE(game.Tap(Cell(1)));
  EXPECT_TRUE(view().isMoving());
  game.WaitReal(ChangeMapScrollView::kScrollSeconds - 0.1);
  EXPECT_TRUE(view().isMoving());
  game.WaitReal(0.15);
  EXPECT_FALSE(view().isMoving());
  EXPECT_EQ(game.StoredInt("Used Map Key"), 6);
  EXPECT_EQ(screen().mapSelected, 1);
  EXPECT_FLOAT_EQ(view().position(), 1);
}

TEST_F(MapCarouselTest, AfterAFighterChangeTheCarouselIsRebuiltAndScrollsBackToTheChosenMap) {
  OpenMapScreen();
  ASSERT_TRUE(game.Tap(Cell(2)));
  Settle();
  ASSERT_TRUE(game.Tap(kMap + "/changeLeft"));
  ASSERT_TRUE(game.Tap(Row(0)));
  EXPECT_EQ(view().totalCount(), static_cast<int>(GameManager::ins->mapData.mapData.size()));
  EXPECT_TRUE(view().isMoving());
  Settle();
  ExpectChosen(2);
}

TEST_F(MapCarouselTest, KeysMoveFromPlayToTheCarouselAndStepThroughTheMaps) {
  OpenMapScreen();
  Settle();
  const engine::KeyCode up = *engine::KeyFromName("up"), right = *engine::KeyFromName("right");
  game.Key(up);  // the first press shows the focus, on Play
  EXPECT_TRUE(game.player().ExpectFocus(kMap + "/playBtn"));
  game.Key(up);
  EXPECT_TRUE(game.player().ExpectFocus(Cell(0)));
  game.Key(right);
  game.Key(right);
  Settle();
  EXPECT_TRUE(game.player().ExpectFocus(Cell(2)));
  ExpectChosen(2);
  game.Key(*engine::KeyFromName("return"));  // pressing the chosen cell keeps it
  Settle();
  ExpectChosen(2);
}

}  // namespace
}  // namespace two_player
