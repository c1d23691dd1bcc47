// The engine demo's roads walked through the real app booted as ./play --demo boots it.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ads/ScriptedAdService.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioEvent.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "builders/demo/DemoController.h"
#include "builders/demo/DemoPalRow.h"
#include "builders/demo/DemoPalsPanel.h"
#include "support/GameHarness.h"

namespace {

using testing_support::GameHarness;

// gtest builds a new fixture for each test, so the app boots afresh and no balls, titles or ad
// settings carry over. The helpers look objects up by path on each call, which keeps them valid
// after a scene is loaded again.
class DemoRoadsTest : public ::testing::Test {
 protected:
  static testing_support::HarnessOptions Demo() {
    testing_support::HarnessOptions options;
    options.engineDemo = true;
    return options;
  }

  // Balls about to be destroyed are still children of the arena, so they are left out. The order
  // of the children is kept, and NewestHead relies on the newest ball being last.
  std::vector<engine::Object*> Balls() const {
    std::vector<engine::Object*> balls;
    for (engine::Object* o : game.Find("Arena")->children())
      if (o->name() == "Ball" && !o->destroyPending()) balls.push_back(o);
    return balls;
  }
  DemoController& demo() const { return *game.Find("DemoUI")->GetComponent<DemoController>(); }
  std::string Title() const { return game.Text("DemoUI/titleTxt").value_or("(none)"); }
  // Counts from the start of the recording, not since the last call, so the clicks of earlier taps
  // are included.
  int Clicks() {
    const auto& heard = game.app().scene().GetService<engine::AudioSystem>()->recorder()->events();
    return static_cast<int>(std::count_if(heard.begin(), heard.end(), [](const engine::AudioEvent& e) {
      return e.kind == engine::AudioEvent::Kind::Play && e.clip == "click";
    }));
  }
  // The head the newest ball wears.
  engine::SpriteRef NewestHead() const { return Balls().back()->GetComponent<engine::SpriteRenderer>()->sprite; }

  GameHarness game{Demo()};
};

TEST_F(DemoRoadsTest, TheDropButtonDropsTheCarouselsBallByTapSpaceAndTheFocusRing) {
  const size_t first = Balls().size();
  ASSERT_TRUE(game.Tap("DemoUI/dropBtn"));
  game.Key(' ');
  game.Key(SDLK_DOWN);  // shows the ring on the screen's first widget
  EXPECT_TRUE(game.player().ExpectFocus("DemoUI/dropBtn"));
  game.Key(SDLK_RETURN);
  // One ball each from the tap, the Space key and Return on the focused button.
  EXPECT_EQ(Balls().size(), first + 3);
  EXPECT_EQ(Title(), "Balls dropped: 3");
  EXPECT_EQ(NewestHead(), demo().balls[0]);
  EXPECT_EQ(Clicks(), 3) << "each drop clicks";

  // A tap on the cell beside the middle one brings it to the middle; the next ball wears it.
  ASSERT_TRUE(game.Tap("DemoUI/ballView/ballCell#1"));
  // Gives the carousel time to bring the cell to the middle before the selection is read.
  game.WaitReal(0.5);
  EXPECT_EQ(demo().selectedBall(), 1);
  EXPECT_EQ(game.Text("DemoUI/ballTxt"), "Next ball: Bolt");
  game.Key(' ');
  EXPECT_EQ(NewestHead(), demo().balls[1]);
}

TEST_F(DemoRoadsTest, AHeldSpaceKeyFillsNoArena) {
  for (int i = 0; i < demo().maxBalls + 10; ++i) game.Key(' ');
  game.Frames(1);
  EXPECT_EQ(static_cast<int>(Balls().size()), demo().maxBalls);
  // The title counts drops while the arena counts the balls that are left: with a maxBalls of 40,
  // it would say 50 over 40 balls.
  EXPECT_EQ(Title(), "Balls dropped: " + std::to_string(demo().maxBalls + 10));
}

TEST_F(DemoRoadsTest, TheNameFieldGreetsAndAnEmptyNameBringsBackTheTitle) {
  ASSERT_TRUE(game.Type("DemoUI/nameField", "Ana"));
  EXPECT_EQ(Title(), "Hello, Ana!");
  // Typing replaces what the field held; were it added on, the name would still be "Ana" and the
  // title would not come back.
  ASSERT_TRUE(game.Type("DemoUI/nameField", ""));
  EXPECT_EQ(Title(), "Kick Pals engine demo");
}

TEST_F(DemoRoadsTest, TheSliderSetsTheWindmillsMotorAndSaysItsSpeed) {
  auto* hinge = game.Find("Arena/Sail")->GetComponent<engine::HingeJoint2D>();
  EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, 45) << "the slider's first value";
  ASSERT_TRUE(game.player().Drag("DemoUI/speedSldr", {-150, 0}, 0.3));  // from the middle to the left end
  // The drag ends at the slider's end, so the speed can be compared with an exact value.
  EXPECT_FLOAT_EQ(hinge->motor().motorSpeed, -180);
  EXPECT_EQ(game.Text("DemoUI/speedTxt"), "Windmill speed: -180");
}

TEST_F(DemoRoadsTest, ARewardedVideoRainsBallsOnlyWhenWatchedToItsEnd) {
  struct Case {
    bool available, watched;
    size_t more;
    const char* title;
  };
  // In the last row the video would count as watched, so only its not being available can be what
  // holds the balls back.
  for (const Case& c : {Case{true, true, 3, "Thanks for watching: 3 balls!"}, Case{true, false, 0, "Video skipped: no balls"},
                        Case{false, true, 0, "No video right now"}}) {
    game.ads().settings().rewardedAvailable = c.available;
    game.ads().settings().rewardedSucceeds = c.watched;
    // Balls from the earlier rows are still in the arena, so each row counts from its own start.
    const size_t before = Balls().size();
    ASSERT_TRUE(game.Tap("DemoUI/videoBtn"));
    EXPECT_EQ(Balls().size(), before + c.more) << c.title;
    EXPECT_EQ(Title(), c.title);
  }
}

// In a window the video card may still be up when the demo goes: its answer finds no screen.
TEST_F(DemoRoadsTest, AVideoThatEndsAfterTheDemoIsGoneChangesNothing) {
  // Keeps the video's answer back until ReleaseRewardedVideo, which leaves room to replace the
  // scene in between.
  game.ads().settings().holdRequests = true;
  ASSERT_TRUE(game.Tap("DemoUI/videoBtn"));
  ASSERT_EQ(game.ads().heldRewardedVideos(), 1);
  game.app().scene().LoadScene(0);
  game.Frames(2);
  EXPECT_TRUE(game.ads().ReleaseRewardedVideo(true));
  game.Frames(1);
  // This title belongs to the newly loaded demo; an answer that reached it would have thanked the
  // player for watching.
  EXPECT_EQ(Title(), "Kick Pals engine demo");
}

TEST_F(DemoRoadsTest, ThePalsPanelSlidesInAndItsRowsDropTheirPal) {
  auto& panel = *game.Find("DemoUI/palsPanel")->GetComponent<DemoPalsPanel>();
  // Read before the panel is opened, while it still has its place from the layout, which is where
  // the slide must end.
  const float shownX = game.Find("DemoUI/palsPanel")->transform().localPosition().x;
  ASSERT_TRUE(game.Tap("DemoUI/palsBtn"));
  const float startX = panel.transform().localPosition().x;
  EXPECT_LT(startX, 0) << "it starts beyond the left edge";
  // Short enough to catch the panel on its way; the 0.3 s wait further down brings the total to
  // 0.45 s, by which time it must have arrived.
  game.WaitReal(0.15);
  const float midX = panel.transform().localPosition().x;
  EXPECT_TRUE(midX > startX && midX < shownX) << midX;
  game.WaitReal(0.3);
  EXPECT_FLOAT_EQ(panel.transform().localPosition().x, shownX);

  ASSERT_EQ(panel.rows().size(), 20u);
  EXPECT_EQ(game.Text("DemoUI/palsPanel/palsList/Content/palRow#2/nameTxt"), "Cleo");
  // Rows are numbered from 0 and ranks from 1, so row 2 shows rank 3.
  EXPECT_EQ(game.Text("DemoUI/palsPanel/palsList/Content/palRow#2/rankTxt"), "3");
  ASSERT_TRUE(game.Tap("DemoUI/palsPanel/palsList/Content/palRow#2"));
  EXPECT_EQ(NewestHead(), demo().balls[2]);
  EXPECT_FALSE(game.Tap("DemoUI/palsPanel/palsList/Content/palRow#9")) << "below the list's end: clipped";

  game.Key(SDLK_ESCAPE);
  EXPECT_TRUE(game.IsActive("DemoUI/palsPanel")) << "it slides out first";
  // The panel is switched off only once the slide out is over, so the wait must outlast it.
  game.WaitReal(0.5);
  EXPECT_FALSE(game.IsActive("DemoUI/palsPanel"));
}

TEST_F(DemoRoadsTest, ThePadWalksDownTheWholePalsList) {
  ASSERT_TRUE(game.Tap("DemoUI/palsBtn"));
  game.WaitReal(0.5);
  game.Pad(engine::PadButton::Down);  // after a tap the ring shows on the panel's first widget
  // The result serves as a bool and also prints its reason, hence the second call for the failure
  // message.
  EXPECT_TRUE(game.player().ExpectFocus("DemoUI/palsPanel/closeBtn")) << game.player().ExpectFocus("DemoUI/palsPanel/closeBtn");
  // The ring is on closeBtn now, so the first press reaches row 0 and the twentieth reaches row
  // 19, the last.
  for (int i = 0; i < 20; ++i) game.Pad(engine::PadButton::Down);
  const auto last = game.player().ExpectFocus("DemoUI/palsPanel/palsList/Content/palRow#19");
  EXPECT_TRUE(last) << last;
  const auto* list = game.Find("DemoUI/palsPanel/palsList")->GetComponent<engine::ui::ScrollList>();
  // Moving the focus has to scroll the list along with it; a tenth of the range is allowed as
  // slack.
  EXPECT_GT(list->offset(), 0.9f * list->maxOffset());
  game.Pad(engine::PadButton::A);
  // There may be fewer heads than rows, so rows reuse them in turn: with 8 heads, row 19 would
  // drop head 19 % 8 = 3.
  EXPECT_EQ(NewestHead(), demo().balls[19 % demo().balls.size()]);
  game.Pad(engine::PadButton::B);
  game.WaitReal(0.5);
  EXPECT_FALSE(game.IsActive("DemoUI/palsPanel"));
}

TEST_F(DemoRoadsTest, TheAboutPopupPopsInAndBlocksTheScreenBelowUntilClosed) {
  ASSERT_TRUE(game.Tap("DemoUI/aboutBtn"));
  engine::Object* window = game.Find("DemoUI/aboutPopup/window");
  float largest = 0;
  // The scale is sampled frame by frame because the overshoot is brief; after these 30 frames the
  // window must have settled at exactly 1.
  for (int i = 0; i < 30; ++i) {
    game.Frames(1);
    largest = std::max(largest, window->transform().localScale().x);
  }
  EXPECT_GT(largest, 1.0f) << "eased past its size";
  EXPECT_FLOAT_EQ(window->transform().localScale().x, 1);

  const size_t before = Balls().size();
  // The result is kept because its message tells why the tap failed: it must name the popup, not a
  // missing or hidden button.
  const auto blocked = game.Tap("DemoUI/dropBtn");
  EXPECT_FALSE(blocked);
  EXPECT_NE(blocked.message.find("blocked by the modal DemoUI/aboutPopup"), std::string::npos) << blocked.message;
  game.Key(' ');
  EXPECT_EQ(Balls().size(), before) << "Space reaches no button below a modal";
  EXPECT_TRUE(game.player().ExpectFocus("DemoUI/aboutPopup/closeBtn"));
  // The pad's B, Escape and the close button each have to close the popup, so it is opened again
  // for each of them.
  game.Pad(engine::PadButton::B);
  EXPECT_FALSE(game.IsActive("DemoUI/aboutPopup"));

  ASSERT_TRUE(game.Tap("DemoUI/aboutBtn"));
  game.Key(SDLK_ESCAPE);
  EXPECT_FALSE(game.IsActive("DemoUI/aboutPopup"));
  ASSERT_TRUE(game.Tap("DemoUI/aboutBtn"));
  ASSERT_TRUE(game.Tap("DemoUI/aboutPopup/closeBtn"));
  EXPECT_FALSE(game.IsActive("DemoUI/aboutPopup"));
  // Proves that the block went away together with the popup.
  EXPECT_TRUE(game.Tap("DemoUI/dropBtn"));
}

}  // namespace
