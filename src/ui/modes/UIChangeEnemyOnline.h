#pragma once
#include "platform/core/Handle.h"
#include "ui/menus/ControlUI.h"

namespace engine::ui {
class Animator;
class Image;
class Text;
}  // namespace engine::ui

// The opponent search between home and an online match. It draws the opponent (a character of
// the catalog and a name of the opponent-name list, both from the play stream, so a seeded run
// meets the same one), shows both fighters by the side each stands on in the match (playerImage
// is the opponent on the left, enemyImage the player on the right; the names follow their
// names), and 2.2 s of game time later starts the match.
//
// It reads as a search: faces shuffle on the opponent's card, slowing down, before it settles on
// the drawn one ("found" of its animator reveals the name); "search" starts every showing over.
class UIChangeEnemyOnline : public ControlUI {
 public:
  static constexpr double kSearchSeconds = 2.2;
  static constexpr const char* kSearchState = "search";
  static constexpr const char* kFoundState = "found";

  engine::Handle<engine::ui::Image> playerImage, enemyImage;
  engine::Handle<engine::ui::Text> playerNameTxt, enemyNameTxt;
  // The shuffle: how many faces pass before the drawn one, how long the first stays (game
  // seconds) and how much longer each next one does.
  int shuffleFaces = 10;
  float shuffleFirstSeconds = 0.05f;
  float shuffleSlowdown = 1.2f;
  engine::Handle<engine::ui::Animator> animator;

  void UpdateInformation() override;
  // Waits the search in game time, then the in-match frame and the match; hiding the screen
  // cancels it.
  engine::Routine ChangeEnemy();

  void Bind(engine::ui::NodeBinder& binder) override;

 private:
  engine::Routine ShuffleFaces();

  engine::RoutineHandle changeEnemy_, shuffle_;  // one search at a time, even when refreshed again
};
