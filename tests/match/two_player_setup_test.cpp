/*
 * Checks what a two-player rally is set up with: the arena, its backdrop, the pair of fighters and
 * their sprites. Restart2P reads the used map and the two player ids, replaces the pair and leaves
 * time frozen behind the ready prompt. Pairs leave the match's list at once but their objects live
 * until the frame ends, so the tests hold Handles and step frames before expecting them gone.
 */
#include <set>

#include "TwoPlayerMatchFixture.h"
#include "fighters/AI.h"
#include "fighters/GetInput.h"
#include "platform/render/CameraFollow.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "profile/GameManager.h"

using engine::Handle;
using engine::Object;

namespace {

class TwoPlayerSetupTest : public TwoPlayerMatchFixture {
 protected:
  // The arena shown, checking that its own backdrop is the one shown with it.
  int ShownMap() const {
    const int shown = ShownArena();
    // Every backdrop is checked, so a second one left on fails too. With no arena shown, a
    // negative index, all of them must be off.
    for (size_t m = 0; m < match().bgs.size(); ++m)
      EXPECT_EQ(match().bgs[m]->activeSelf(), static_cast<int>(m) == shown) << m;
    return shown;
  }
};

TEST_F(TwoPlayerSetupTest, EveryUsedMapButTheRandomOnePlaysThatMap) {
  const int arenas = static_cast<int>(match().maps.size());
  for (int used = 0; used < arenas; ++used) {
    // The used map is an index into maps: 0 must show the first arena, and so on up to the last.
    GameManager::ins->SetUsedMap(used);
    match().Restart2P();
    EXPECT_EQ(ShownMap(), used);
  }
}

TEST_F(TwoPlayerSetupTest, TheRandomMapDrawsAnArenaAndAVariantForEveryRally) {
  GameManager::ins->SetUsedMap(GameManager::ins->mapData.randomMapId());
  std::set<std::pair<int, int>> fields;
  for (int rally = 0; rally < 30; ++rally) {
    match().Restart2P();
    const int map = ShownMap();
    // An assertion, not an expectation, because the value indexes maps on the next lines.
    ASSERT_GE(map, 0);
    for (size_t v = 0; v < match().maps[map].maps.size(); ++v)
      if (match().maps[map].maps[v]->activeSelf()) fields.emplace(map, static_cast<int>(v));
  }
  EXPECT_GT(fields.size(), 5u) << "the draws spread over the arenas and their variants";
}

TEST_F(TwoPlayerSetupTest, ARestartPutsUpANewPairOfHumansBehindTheReadyPrompt) {
  TapReady();
  game.Frames(5);
  const Handle<Object> old(pair().object());
  // Set before the restart, which dresses the new fighters from these ids; 2 and 5 differ so that
  // swapped sides would show.
  match().leftPlayerId = 2;
  match().rightPlayerId = 5;
  match().Restart2P();

  ASSERT_EQ(match().p.size(), 1u);
  PlayObject& fresh = *match().p.back()->GetComponent<PlayObject>();
  // The old object still exists here, so its address cannot have been reused for the new one.
  EXPECT_NE(&fresh.object(), old.get());
  EXPECT_TRUE(old->destroyPending()) << "the old pair goes at the end of the frame";
  EXPECT_EQ(fresh.transform().position(), engine::Vec3(0, 1.5f, 0));
  EXPECT_FALSE(fresh.cd->activeSelf());
  EXPECT_EQ(match().left.get(), fresh.left.get());
  EXPECT_EQ(match().right.get(), fresh.right.get());
  for (Player* f : {fresh.left.get(), fresh.right.get()}) {
    // Both fighters are human: the computer's control is off and the player's input on.
    EXPECT_FALSE(f->ai->enabled());
    EXPECT_TRUE(f->getInput->enabled());
  }
  const auto& characters = GameManager::ins->characterData.characterData;
  for (size_t i = 0; i < fresh.left->sprites.size(); ++i) {
    EXPECT_EQ(fresh.left->sprites[i]->sprite->name, characters[2].sprites[i]);
    EXPECT_EQ(fresh.right->sprites[i]->sprite->name, characters[5].sprites[i]);
  }
  EXPECT_TRUE(game.IsActive("UI/ingame/ready"));
  EXPECT_EQ(engine::Time::timeScale(), 0);

  // The camera follows the new pair's tracked body once it has dropped the old one.
  game.Frames(2);
  EXPECT_FALSE(old);
  const engine::CameraFollow& camera = *match().mainCamera;
  // One target, not two: the old pair's body must not keep pulling the camera.
  EXPECT_EQ(camera.targetCount(), 1);
  EXPECT_EQ(camera.targetPosition(), fresh.obj->transform().position().xy());
}

TEST_F(TwoPlayerSetupTest, ChangePlayerGivesEachRendererTheCatalogRowsSprite) {
  const auto& characters = GameManager::ins->characterData.characterData;
  Player& fighter = *pair().left;
  // A low row and the last one, size minus one, so the end of the catalog is covered as well.
  for (const int id : {1, static_cast<int>(characters.size()) - 1}) {
    match().ChangePlayer(fighter, id);
    ASSERT_EQ(fighter.sprites.size(), 3u);
    for (size_t i = 0; i < fighter.sprites.size(); ++i)
      EXPECT_EQ(fighter.sprites[i]->sprite->name, characters[id].sprites[i]) << id << " " << i;
  }
}

TEST_F(TwoPlayerSetupTest, ClearedPairsGoAtTheEndOfTheFrameAndTheirKicksDoNothing) {
  TapReady();
  game.Frames(2);
  // Shows first that a kick works on a live pair; without it the silence after clearing would
  // prove nothing.
  match().JumpLeft();
  EXPECT_TRUE(match().left->isShot) << "a live fighter kicks";
  game.Frames(2);

  const Handle<Object> cleared(pair().object());
  // Copies of the match's handles, taken before clearing so the fighters' own end can be watched.
  const Handle<Player> left = match().left, right = match().right;
  match().ClearPlayer();
  EXPECT_TRUE(match().p.empty());
  ASSERT_TRUE(cleared) << "still there until the frame ends";
  game.Frames(1);
  EXPECT_FALSE(cleared);
  EXPECT_FALSE(left);
  EXPECT_FALSE(right);
  // Both fighters are destroyed by now, so the kicks must cope with having nobody to move and must
  // not bring a pair back.
  match().JumpLeft();
  match().JumpRight();
  game.Frames(2);
  EXPECT_EQ(scene().Find("PlayObject"), nullptr);
}

}  // namespace
