#pragma once
// The real game, booted headless past the name screen, for tests that walk the two-player road:
// the set-up, the face-off, the match behind its ready prompt, the pause and the end screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "fighters/Player.h"
#include "match/GameController.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"
#include "support/GameHarness.h"
#include "ui/menus/UI.h"
#include "ui/menus/UIChange.h"
#include "ui/menus/UIChangeMap.h"
#include "ui/menus/UIMainMenu.h"
#include "ui/menus/UITwoPlayer.h"

namespace two_player {

// Where things are, by their names in the screen files.
inline const std::string kHome = "UI/mainMenu/home";
inline const std::string kMap = "UI/mainMenu/twoPlayer/changeMap";
inline const std::string kCarousel = kMap + "/scrollView";
inline const std::string kPicker = kMap + "/change";
inline const std::string kRows = kPicker + "/contentTrn/Content";
inline const std::string kFaceOff = "UI/mainMenu/twoPlayer/loading";
inline const std::string kEnd = "UI/mainMenu/twoPlayer/endgame";
inline const std::string kHud = "UI/ingame/twoPlayer";
inline const std::string kReady = "UI/ingame/ready";
inline const std::string kPause = "UI/ingame/pause";

inline std::string Cell(int map) { return kCarousel + "/mapCell" + std::to_string(map) + "/changeButton"; }
// The picker's rows are named by their place in the list as shown: characterObj0 is the first.
inline std::string Row(int position) { return kRows + "/characterObj" + std::to_string(position) + "/changeBtn"; }

inline constexpr engine::KeyCode kLeftKick = 'z';
inline constexpr engine::KeyCode kRightKick = 'm';

class TwoPlayerWalk : public ::testing::Test {
 protected:
  TwoPlayerWalk() { PassNameScreen(); }

  void PassNameScreen() {
    ASSERT_TRUE(game.Type("UI/name/nameField", "Ana"));
    ASSERT_TRUE(game.Type("UI/name/ageField", "12"));
    ASSERT_TRUE(game.Tap("UI/name/confirmBtn"));
  }

  void OpenMapScreen() {
    ASSERT_TRUE(game.Tap(kHome + "/twoPlayerBtn"));
    ASSERT_TRUE(game.IsActive(kMap));
  }

  // Play, the face-off, and the match standing behind its ready prompt.
  void StartMatch() {
    ASSERT_TRUE(game.Tap(kMap + "/playBtn"));
    ASSERT_TRUE(game.WaitFor(kReady, 3));
  }

  // From the home screen to the first rally under way.
  void EnterFirstRally() {
    OpenMapScreen();
    StartMatch();
    ASSERT_TRUE(game.Tap(kReady + "/leftBtn"));
  }

  // The change button of the picker's row that shows this character.
  std::string RowShowing(int character) {
    const auto& rows = UI::ins->mainMenu->twoPlayer->changeMap->change->characters.rows();
    for (size_t position = 0; position < rows.size(); ++position)
      if (rows[position]->id == character) return Row(static_cast<int>(position));
    ADD_FAILURE() << "the picker lists no character " << character;
    return kRows + "/none";
  }

  GameController& match() const { return *GameController::ins; }
  int points() const { return match().twoPlayerLeftPoint + match().twoPlayerRightPoint; }

  // Kicks with the key once a second until the rally is decided (a player who only kicks
  // tumbles over soon). Returns whether the left player scored.
  bool KickUntilPoint(engine::KeyCode key) {
    const int before = match().twoPlayerLeftPoint;
    const int total = points();
    for (int kick = 0; kick < 30 && points() == total; ++kick) {
      game.Key(key);
      game.WaitReal(1);
    }
    EXPECT_EQ(points(), total + 1) << "no rally was decided after 30 kicks";
    return match().twoPlayerLeftPoint > before;
  }

  // After a point below five: the next rally behind its prompt, then under way.
  void NextRally() {
    ASSERT_TRUE(game.WaitFor(kReady, 3));
    ASSERT_TRUE(game.Tap(kReady + "/rightBtn"));
  }

  // The arena whose variant stands in the match; -1 unless exactly one variant of one arena does.
  int ShownArena() const {
    int shown = -1, count = 0;
    for (size_t m = 0; m < match().maps.size(); ++m)
      for (const auto& variant : match().maps[m].maps)
        if (variant->activeSelf()) shown = static_cast<int>(m), ++count;
    return count == 1 ? shown : -1;
  }

  // Every sound effect started since the boot, by clip name.
  std::vector<std::string> Effects() {
    std::vector<std::string> out;
    for (const engine::AudioEvent& e : recorder().events())
      if (e.kind == engine::AudioEvent::Kind::Play) out.push_back(e.clip);
    return out;
  }
  int EffectCount(const std::string& clip) {
    const auto all = Effects();
    return static_cast<int>(std::count(all.begin(), all.end(), clip));
  }
  engine::NullAudioBackend& recorder() {
    return *game.app().scene().RequireService<engine::AudioSystem>().recorder();
  }

  engine::Input& input() { return game.app().input(); }
  float timeScale() { return game.app().scene().clock().timeScale(); }

  testing_support::GameHarness game;
};

}  // namespace two_player
