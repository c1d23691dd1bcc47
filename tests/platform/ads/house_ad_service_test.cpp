/*
 * Drives HouseAdService inside a UI test scene and checks that an ad request gets its single
 * answer, whether at once, when a card closes or when a countdown ends. Tests ask for an ad, let
 * frames pass or press taps, keys and pad buttons, then compare callback counters with what the
 * service shows. Cards block the game's widgets while they are open, whereas the banner and
 * notices let input through to the game. Simulated time advances only through frames, so no test
 * waits for real seconds.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../ui/ScreenRectOf.h"
#include "../ui/UiTestScene.h"
#include "platform/ads/HouseAdService.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFrame.h"

namespace engine {
namespace {

using ui::testing::ButtonEvents;
using ui::testing::UiTestScene;

class HouseAdTest : public ::testing::Test {
 protected:
  HouseAdSettings Settings() {
    HouseAdSettings s;
    s.interstitialEvery = 2;
    s.rewardedSeconds = 3;
    // Filled by position, so reordering the fields of the texts struct would change which words
    // the tests find on the cards.
    s.texts = {"Break", "Stretch", "Close", "Bonus", "Reward in", "Skip", "Shop!", "Rated", "Play with me", "Copied",
               "Not copied"};
    // The line is recorded before the result is returned, so a failed copy is recorded too.
    // clipboardWorks is read at call time, which lets a test switch it halfway.
    s.copyToClipboard = [this](const std::string& line) {
      copied.push_back(line);
      return clipboardWorks;
    };
    return s;
  }
  // The path is relative to HouseAds/Cards. Hidden cards are found as well, which the tests use to
  // click a button after its card has closed.
  ui::Button& CardButton(const std::string& path) {
    Object* o = ui.scene.Find("HouseAds/Cards/" + path);
    EXPECT_TRUE(o) << path;
    return *o->GetComponent<ui::Button>();
  }
  // Adding 0.5 rounds to the nearest whole frame, so a product just under a whole number loses
  // none: 2.9 s is 174 frames.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) ui.Frame(1.0 / 60);
  }
  // Requests interstitials until one shows a card; counts the answers given at once.
  void OpenInterstitial() {
    while (!ads.cardShown()) ads.ShowInterstitial([this] { ++closed; });
  }

  UiTestScene ui;
  std::vector<std::string> copied;
  bool clipboardWorks = true;
  // Declared after ui, copied and clipboardWorks because it is built from the scene and its
  // settings use the other two; being destroyed in reverse order, it goes before them.
  HouseAdService ads{ui.scene, Settings()};
  int closed = 0;
};

TEST_F(HouseAdTest, OnlyEveryNthInterstitialShowsACardAndTheOthersAnswerAtOnce) {
  // With interstitialEvery at 2, the first request is answered without a card and the second opens
  // one.
  ads.ShowInterstitial([this] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.cardShown());
  ads.ShowInterstitial([this] { ++closed; });
  EXPECT_TRUE(ads.cardShown());
  EXPECT_EQ(closed, 1);
  Seconds(10);
  EXPECT_EQ(closed, 1);  // a card waits for its close button, however long
  ui.Tap({0, -140});     // the close button, through real pointer routing
  EXPECT_FALSE(ads.cardShown());
  EXPECT_EQ(closed, 2);
  // A click on the hidden button must not run the callback a second time.
  CardButton("Interstitial/Panel/Close").SimulateClick();  // hidden now: nothing more
  EXPECT_EQ(closed, 2);
}

TEST_F(HouseAdTest, ARequestWhileACardIsOpenAnswersAtOnceAndTheOpenOneStillAnswersOnce) {
  OpenInterstitial();
  // OpenInterstitial may already have raised closed through requests answered without a card, so
  // tests compare with the count taken here.
  const int before = closed;
  int second = 0, rewarded = 0;
  bool rewardSuccess = true;
  ads.ShowInterstitial([&] { ++second; });
  // A video is available, yet the answer is false because another card is open.
  ads.ShowRewardedVideo([&](bool ok) { ++rewarded; rewardSuccess = ok; });
  EXPECT_EQ(second, 1);
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(rewardSuccess);
  EXPECT_EQ(closed, before);
  EXPECT_TRUE(CardButton("Interstitial/Panel/Close").SimulateClick());
  EXPECT_EQ(closed, before + 1);
  EXPECT_EQ(second, 1);
}

TEST_F(HouseAdTest, ACloseCallbackMayAskForTheNextAd) {
  // Changed on the live service, so that the nested request below gets a card too; at 2 one of the
  // two would be answered without one.
  ads.settings().interstitialEvery = 1;
  int first = 0, chained = 0;
  ads.ShowInterstitial([&] {
    ++first;
    // The card is already closed here, so the next request gets a card of its own.
    ads.ShowInterstitial([&] { ++chained; });
  });
  CardButton("Interstitial/Panel/Close").SimulateClick();
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(ads.cardShown());
  // The click that closed the first card must not close the new one as well.
  EXPECT_EQ(chained, 0);
  CardButton("Interstitial/Panel/Close").SimulateClick();
  EXPECT_EQ(chained, 1);
  EXPECT_EQ(first, 1);
}

TEST_F(HouseAdTest, RewardedVideoSucceedsWhenTheCountdownRunsOutAndFailsWhenSkipped) {
  std::vector<bool> results;
  ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  ASSERT_TRUE(ads.cardShown());
  // 174 frames, just short of the 180 that make up 3 seconds; the next 12 pass the end.
  Seconds(2.9);
  EXPECT_TRUE(results.empty());
  Seconds(0.2);
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_FALSE(ads.cardShown());

  ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  // Skipped with 2 seconds left. The 5 seconds after it would let a countdown that still ran add a
  // second answer.
  Seconds(1);
  EXPECT_TRUE(CardButton("Rewarded/Panel/Skip").SimulateClick());
  Seconds(5);  // the stopped countdown must not answer again
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

// The engine has no words of its own: the cards say what the game passed in.
TEST_F(HouseAdTest, TheCardsSayTheGamesWords) {
  // A missing object or text gives a message with its path in place of the words, so the failed
  // comparison names what was not found.
  auto textAt = [&](const std::string& path) {
    const Object* o = ui.scene.Find("HouseAds/" + path);
    const ui::Text* text = o ? o->GetComponent<ui::Text>() : nullptr;
    return text ? text->text() : "(no text at " + path + ")";
  };
  ads.ShowRewardedVideo([](bool) {});
  ui.Frame(1.0 / 60);
  EXPECT_EQ(textAt("Cards/Rewarded/Panel/Title"), "Bonus");
  // One frame has passed, and the countdown still shows the full 3 and not 2.
  EXPECT_EQ(textAt("Cards/Rewarded/Panel/Countdown"), "Reward in 3");
  EXPECT_EQ(textAt("Cards/Rewarded/Panel/Skip/Caption"), "Skip");
  EXPECT_EQ(textAt("Cards/Interstitial/Panel/Title"), "Break");
  EXPECT_EQ(textAt("Cards/Interstitial/Panel/Close/Caption"), "Close");
  EXPECT_EQ(textAt("Overlay/Banner/Text"), "Shop!");
}

TEST_F(HouseAdTest, RewardedVideoCountsDownInRealTimeWhileTheGameIsFrozen) {
  // Time scale 0 stops the game's clock, so the countdown has to run on unscaled frame time.
  ui.scene.clock().SetTimeScale(0);
  bool success = false;
  ads.ShowRewardedVideo([&](bool ok) { success = ok; });
  Seconds(3.1);
  EXPECT_TRUE(success);
}

TEST_F(HouseAdTest, NoVideoAvailableAnswersFalseAtOnce) {
  ads.settings().rewardedAvailable = false;
  int answers = 0;
  // One sum checks both count and value: 1 means a single false, 2 would mean two of them, and 10
  // a success.
  ads.ShowRewardedVideo([&](bool ok) { answers += ok ? 10 : 1; });
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  EXPECT_FALSE(ads.cardShown());
}

TEST_F(HouseAdTest, ACardIsModalForTheGamesWidgets) {
  ui::Button& game = ui.AddButton("play", {400, 250});
  game.hotkeys = {'p'};
  ButtonEvents events(game);
  OpenInterstitial();
  // Tap, hotkey and simulated click are the three ways to press the game's button, and all must
  // fail while the card is open. After it closes, the tap and the key count one click each, hence
  // 2.
  ui.Tap({400, 250});
  ui.Key('p');
  EXPECT_FALSE(game.SimulateClick());
  EXPECT_EQ(events.click, 0);
  CardButton("Interstitial/Panel/Close").SimulateClick();
  ui.Tap({400, 250});
  ui.Key('p');
  EXPECT_EQ(events.click, 2);
}

struct CardWay {
  const char* name;
  std::function<void(UiTestScene&)> press;
};
// GoogleTest finds this overload by argument type and prints the name in place of the struct's raw
// bytes.
void PrintTo(const CardWay& c, std::ostream* out) { *out << c.name; }

class HouseAdKeysTest : public HouseAdTest, public ::testing::WithParamInterface<CardWay> {};

// A player with keys or a pad closes a card as a finger would, and each request still gets
// its one answer: the video counts as skipped.
TEST_P(HouseAdKeysTest, CloseTheCardAndAnswerItOnce) {
  OpenInterstitial();
  const int before = closed;
  GetParam().press(ui);
  ui.Frame();
  EXPECT_FALSE(ads.cardShown());
  EXPECT_EQ(closed, before + 1);

  std::vector<bool> results;
  ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
  GetParam().press(ui);
  // Longer than the 3 second countdown, so a video that was hidden but not stopped would answer
  // true here.
  Seconds(4);
  EXPECT_FALSE(ads.cardShown());
  EXPECT_EQ(results, std::vector<bool>{false});
  // Skipping the video must not call the earlier interstitial's callback again.
  EXPECT_EQ(closed, before + 1);
}

// The last argument names the instances after the way of pressing, such as
// Ways/HouseAdKeysTest.CloseTheCardAndAnswerItOnce/Escape; GoogleTest wants these names unique and
// without spaces.
INSTANTIATE_TEST_SUITE_P(Ways, HouseAdKeysTest,
                         ::testing::Values(CardWay{"Escape", [](UiTestScene& u) { u.Key(SDLK_ESCAPE); }},
                                           CardWay{"PadB", [](UiTestScene& u) { u.Pad(PadButton::B); }},
                                           CardWay{"PadStart", [](UiTestScene& u) { u.Pad(PadButton::Start, 1); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HouseAdTest, TheKeysFocusTheCardsButtonAndPressItWithReturn) {
  OpenInterstitial();
  // The arrow key moves the focus to the close button first; Return then presses whatever has the
  // focus.
  ui.Key(SDLK_DOWN);
  EXPECT_EQ(ui.Focused(), &CardButton("Interstitial/Panel/Close"));
  const int before = closed;
  ui.Key(SDLK_RETURN);
  EXPECT_EQ(closed, before + 1);
}

TEST_F(HouseAdTest, BannerShowsAlongTheBottomWithoutBlockingTheRestOfTheScreen) {
  ui::Button& game = ui.AddButton("play", {0, 0});
  ButtonEvents events(game);
  ads.ShowBanner();
  EXPECT_TRUE(ads.bannerShown());
  ui.Tap({0, 0});
  EXPECT_EQ(events.click, 1);
  ads.HideBanner();
  EXPECT_FALSE(ads.bannerShown());
}

TEST(HouseAdLayoutTest, TheBannerAndANoticeInItsPlaceSpanTheBottomOfAnyWindow) {
  // Wide, very wide, 4:3 and upright windows, each with a scene and service of its own.
  for (const Vec2 output : {Vec2(1280, 720), Vec2(2340, 1080), Vec2(1024, 768), Vec2(1080, 1920)}) {
    UiTestScene ui(int(output.x), int(output.y));
    HouseAdService ads(ui.scene);
    ads.ShowBanner();
    ads.OpenRatingPage();
    ui.Frame();
    // The notice was bare text over the middle of the screen, on top of the game's title.
    for (const char* path : {"HouseAds/Overlay/Banner", "HouseAds/Overlay/Notice"}) {
      Object* o = ui.scene.Find(path);
      ASSERT_TRUE(o) << path;
      const std::optional<Rect> onScreen = ui::testing::ScreenRectOf(*o);
      ASSERT_TRUE(onScreen) << path;
      const Rect& strip = *onScreen;
      // Edge to edge but for a rounded card's margin.
      const float margin = 0.02f * std::max(output.x, output.y);
      // At 1280 by 720 the margin is 0.02 * 1280 = 25.6 pixels and the strip must stay under 720 *
      // 0.15 = 108 pixels high.
      EXPECT_NEAR(strip.x, 0, margin) << path << " in " << output.x << "x" << output.y;
      EXPECT_NEAR(strip.x + strip.w, output.x, margin) << path << " in " << output.x << "x" << output.y;
      EXPECT_NEAR(strip.y + strip.h, output.y, margin) << path << " at the bottom edge of " << output.x << "x" << output.y;
      EXPECT_LT(strip.h, output.y * 0.15f) << path << " in " << output.x << "x" << output.y;
    }
  }
}

TEST_F(HouseAdTest, SharingCopiesTheLineAndNoticesComeAndGo) {
  ads.ShareApp();
  EXPECT_EQ(copied, std::vector<std::string>{ads.settings().texts.shareLine});
  EXPECT_EQ(ads.notice(), ads.settings().texts.sharedNotice);
  // Slightly past the notice's lifetime, after which the text is empty again.
  Seconds(ads.settings().noticeSeconds + 0.1);
  EXPECT_EQ(ads.notice(), "");

  clipboardWorks = false;
  ads.ShareApp();
  EXPECT_EQ(ads.notice(), ads.settings().texts.shareFailedNotice);
  // The failure notice is still up here, and the new notice replaces it without waiting.
  ads.OpenRatingPage();
  EXPECT_EQ(ads.notice(), ads.settings().texts.ratingNotice);
}

TEST_F(HouseAdTest, ANoticeLetsTapsThroughToTheButtonUnderIt) {
  ui::Button& back = ui.AddButton("back", {0, -320});  // where the notice's strip stands
  ButtonEvents events(back);
  ads.OpenRatingPage();
  ui.Tap({0, -320});
  // Checked after the tap: the notice is still showing, so the click did pass through it.
  EXPECT_EQ(ads.notice(), ads.settings().texts.ratingNotice);
  EXPECT_EQ(events.click, 1);
}

}  // namespace
}  // namespace engine
