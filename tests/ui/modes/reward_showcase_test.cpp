// The seven chest designs as a claim screen shows them, written to
// <build>/screenshots/chest_<design>.png: on the left closed, bobbing in its loop; on the right
// opened, with the aura turning behind it and the coins and gems it revealed. A last shot,
// chest_1_first_floor.png, is the one-for-all chest after the first floor: only the second coin;
// pop_stars.png shows three pop-in stars at rest.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/render/PixelBuffer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/ScreenRectOf.h"
#include "profile/GameManager.h"
#include "RewardPieces.h"
#include "ui/modes/AuraAnim.h"
#include "ui/modes/ChestAnim.h"

namespace {

using engine::PixelBuffer;
using engine::Rect;
using engine::ui::testing::ScreenRectOf;

// Renders chests and stars in the real game and judges them by the pixels read back: mean colours
// tell the chest bodies apart, and shares of golden or cyan pixels show that a reward can be seen.
// Place puts a chest on the stage, Open starts its aura and its opening, and Shot saves a picture
// and returns its pixels, in which the rects of objects are then measured. A wait has to come
// between opening and shooting, because the reward appears only when the opening ends.
struct MeanColour {
  double r = 0, g = 0, b = 0;
  double DistanceTo(const MeanColour& o) const { return std::sqrt((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b)); }
};

// The mean colour of the middle of a rect, and the share of its pixels `match` accepts.
MeanColour MeanIn(const PixelBuffer& px, Rect r) {
  MeanColour sum;
  int n = 0;
  // Only the middle 40 percent each way counts, which keeps the rect's edges and what shows around
  // them out of the mean. For x 100 and width 200, that is columns 160 to 239.
  for (int y = int(r.y + r.h * 0.3f); y < int(r.y + r.h * 0.7f); ++y)
    for (int x = int(r.x + r.w * 0.3f); x < int(r.x + r.w * 0.7f); ++x, ++n) {
      const auto p = px.At(x, y);
      sum.r += p.r, sum.g += p.g, sum.b += p.b;
    }
  // A rect too small to hold a sampled pixel gives black instead of a division by zero.
  return n ? MeanColour{sum.r / n, sum.g / n, sum.b / n} : MeanColour{};
}

// Each accepted pixel adds 1, so 25 hits among 100 pixels give 0.25. A rect without pixels gives
// 0, which fails the "greater than" checks made with it.
template <class Match>
double ShareIn(const PixelBuffer& px, Rect r, Match match) {
  int hits = 0, n = 0;
  for (int y = int(r.y); y < int(r.y + r.h); ++y)
    for (int x = int(r.x); x < int(r.x + r.w); ++x, ++n) hits += match(px.At(x, y));
  return n ? double(hits) / n : 0;
}

// The upper limit on blue keeps white out: (230, 180, 60) passes, (255, 255, 255) does not. Cyan
// does the same with its limit on red.
bool Golden(PixelBuffer::Pixel p) { return p.r > 200 && p.g > 140 && p.b < 140; }
bool Cyan(PixelBuffer::Pixel p) { return p.b > 180 && p.g > 170 && p.r < 150; }

class RewardShowcase : public ::testing::Test {
 protected:
  RewardShowcase() {
    stage.AddComponent<engine::ui::RectTransform>().Stretch();
    // Backdrop and dimmer are built once, before any chest or star, and stay for all of a test's
    // pictures.
    rewards::BuildPiece(game, "menuBackdrop", &stage);
    rewards::BuildPiece(game, "dimmer", &stage);
  }
  // A destructor's body runs before the members go, so the game and its scene are still there to
  // take the stage down.
  ~RewardShowcase() override { game.app().scene().Destroy(stage); }

  ChestAnim& Place(const char* piece, float x) {
    engine::Object& made = rewards::BuildPiece(game, piece, &stage);
    made.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({x, -10});
    made.transform().SetLocalScale({0.85f, 0.85f, 1});
    return *made.GetComponent<ChestAnim>();
  }
  void Open(ChestAnim& chest, int design) {
    // Showing the aura starts none of its layers, so Play has to follow.
    chest.object().Find("aura")->SetActive(true);
    chest.object().Find("aura")->GetComponent<AuraAnim>()->Play();
    chest.PlayOpening(design);
  }
  static void Amount(ChestAnim& chest, const char* path, const char* text) {
    chest.object().Find(path)->GetComponent<engine::ui::Text>()->SetText(text);
  }
  PixelBuffer Shot(const std::string& name) {
    // The pixels are read right after the picture is saved, with no frames run here in between, so
    // a failed check can be looked up in the file.
    game.Screenshot(name);
    return game.app().render().renderer().ReadPixels();
  }

  testing_support::GameHarness game;
  // Declared after game, whose scene and screen root its initialiser needs.
  engine::Object& stage = game.app().scene().CreateObject("showcase", game.Find("UI"));
};

TEST_F(RewardShowcase, SevenDistinctChestsCloseAndOpenWithTheirAuraAndReveal) {
  std::array<MeanColour, ChestAnim::kDesigns> bodies;
  for (int design = 1; design <= ChestAnim::kDesigns; ++design) {
    ChestAnim& closed = Place("rewardChest", -300);
    ChestAnim& opened = Place("rewardChest", 300);
    closed.PlayClosed(design);
    Amount(opened, "coin/coinTxt", "250");
    Amount(opened, "gem/diamondTxt", "5");
    Open(opened, design);
    game.WaitReal(1.6);  // the opening, then the reward popping in
    // Stops before the picture if the reward is not out, since the pixel checks below would then
    // measure hidden objects.
    ASSERT_TRUE(opened.coin->activeSelf() && opened.gem->activeSelf()) << "design " << design;
    EXPECT_FALSE(closed.coin->activeSelf() || closed.gem->activeSelf()) << "design " << design;

    const PixelBuffer px = Shot("chest_" + std::to_string(design));
    // Designs count from 1 and the array from 0, so design 7 lands in bodies[6]. The closed chest
    // is measured, not the opened one.
    bodies[design - 1] = MeanIn(px, ScreenRectOf(*closed.skeleton->FindPart("body")).value());
    EXPECT_GT(ShareIn(px, ScreenRectOf(*opened.coin).value(), Golden), 0.2) << "no coins shown, design " << design;
    EXPECT_GT(ShareIn(px, ScreenRectOf(*opened.gem).value(), Cyan), 0.05) << "no gems shown, design " << design;
    // The next design is placed at the same two spots, so this pair has to go first or both would
    // be in the picture.
    game.app().scene().Destroy(closed.object());
    game.app().scene().Destroy(opened.object());
    game.Frames(1);
  }
  // Each design reads as its own chest: no two bodies share a colour.
  for (int a = 0; a < ChestAnim::kDesigns; ++a)
    for (int b = a + 1; b < ChestAnim::kDesigns; ++b)
      EXPECT_GT(bodies[a].DistanceTo(bodies[b]), 30) << "designs " << a + 1 << " and " << b + 1 << " look alike";
}

TEST_F(RewardShowcase, TheOneForAllChestAfterTheFirstFloorShowsOnlyTheSecondCoin) {
  // Set before the opening starts, because the floor decides which pictures are revealed when it
  // ends.
  GameManager::ins->SetOneForAllFloor(1);
  ChestAnim& closed = Place("rewardChestWithCoin2", -300);
  ChestAnim& opened = Place("rewardChestWithCoin2", 300);
  closed.H1_1();
  Amount(opened, "coin2/coinTxt2", "100");
  Open(opened, 1);
  game.WaitReal(1.6);  // the opening, then the reward popping in
  ASSERT_TRUE(opened.coin2->activeSelf());
  EXPECT_FALSE(opened.coin->activeSelf() || opened.gem->activeSelf());
  const PixelBuffer px = Shot("chest_1_first_floor");
  EXPECT_GT(ShareIn(px, ScreenRectOf(*opened.coin2).value(), Golden), 0.2);
}

TEST_F(RewardShowcase, ThreeStarsPopInAndSettleAtFullSize) {
  std::vector<engine::Object*> stars;
  for (int i = 0; i < 3; ++i) {
    engine::Object& star = rewards::BuildPiece(game, "popStar", &stage);
    // For i = 0, 1 and 2 this gives x = -160, 0 and 160.
    star.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-160.0f + 160 * i, 0});
    // The inner star is kept, not the piece that was positioned: its scale and its pixels are what
    // the checks below look at.
    stars.push_back(star.Find("star"));
  }
  game.WaitReal(0.5);
  const PixelBuffer px = Shot("pop_stars");
  for (engine::Object* star : stars) {
    // Compared exactly, so the pop-in must end on full size and not merely near it.
    EXPECT_EQ(star->transform().localScale().x, 1.0f);
    EXPECT_GT(ShareIn(px, ScreenRectOf(*star).value(), Golden), 0.15);
  }
}

}  // namespace
