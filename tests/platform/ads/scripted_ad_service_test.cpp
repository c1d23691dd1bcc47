/*
 * Checks the scripted ad service that stands in for real ads in tests and headless runs. Depending
 * on its options it answers requests at once or holds them until a Release call, oldest first, and
 * it records the name of each call made to it. The tests compare callback results, the number of
 * held requests and the recorded calls.
 */
#include "platform/ads/ScriptedAdService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ScriptedAdService, EveryInterstitialEndsInExactlyOneCallback) {
  for (bool hold : {false, true}) {
    ScriptedAdService ads({.holdRequests = hold});
    // One counter per request, so an answer given twice to one request can't hide a missing answer
    // to another.
    std::vector<int> closed(3, 0);
    for (int i = 0; i < 3; ++i) ads.ShowInterstitial([&closed, i] { ++closed[i]; });
    EXPECT_EQ(closed, (std::vector<int>(3, hold ? 0 : 1))) << "hold " << hold;
    ads.ReleaseAll();
    // The second release finds nothing held and must not call a callback again.
    ads.ReleaseAll();
    EXPECT_EQ(closed, (std::vector<int>(3, 1))) << "hold " << hold;
    EXPECT_EQ(ads.CountCalls("ShowInterstitial"), 3);
  }
}

TEST(ScriptedAdService, HeldInterstitialsCloseOldestFirstAndMayChain) {
  ScriptedAdService ads({.holdRequests = true});
  std::vector<int> order;
  ads.ShowInterstitial([&] {
    order.push_back(1);
    ads.ShowInterstitial([&] { order.push_back(3); });
  });
  ads.ShowInterstitial([&] { order.push_back(2); });
  EXPECT_TRUE(ads.ReleaseInterstitial());
  // Releasing the first request made it ask for a third, which queues behind the second, so two
  // are still held and the order ends as 1, 2, 3.
  EXPECT_EQ(ads.heldInterstitials(), 2);
  ads.ReleaseAll();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(ads.ReleaseInterstitial());
}

TEST(ScriptedAdService, RewardedVideoOutcomes) {
  // released is the outcome handed to a held video and takes the place of succeeds; the last case
  // is set to fail, yet ends as true.
  struct Case { bool available, succeeds, hold, released; std::vector<bool> expected; };
  const Case cases[] = {
      {true, true, false, false, {true}},
      {true, false, false, false, {false}},
      {false, true, false, false, {false}},   // none available: an immediate failure
      {false, true, true, false, {false}},    // ...not held
      {true, true, true, false, {false}},     // held, then released as skipped
      {true, false, true, true, {true}},      // held, then released as watched
  };
  for (const Case& c : cases) {
    ScriptedAdService ads({.holdRequests = c.hold, .rewardedAvailable = c.available,
                           .rewardedSucceeds = c.succeeds});
    std::vector<bool> results;
    ads.ShowRewardedVideo([&](bool ok) { results.push_back(ok); });
    // A video that isn't available is answered at once even in hold mode, so nothing is held and
    // the release is left out.
    if (ads.heldRewardedVideos() > 0) {
      EXPECT_TRUE(results.empty());
      ads.ReleaseRewardedVideo(c.released);
    }
    EXPECT_EQ(results, c.expected) << c.available << c.succeeds << c.hold << c.released;
    EXPECT_EQ(ads.IsRewardedVideoAvailable(), c.available);
  }
}

TEST(ScriptedAdService, RecordsTheOtherCalls) {
  ScriptedAdService ads;
  ads.ShowBanner();
  EXPECT_TRUE(ads.bannerShown());
  ads.HideBanner();
  ads.SetAge(12);
  ads.OpenRatingPage();
  ads.ShareApp();
  EXPECT_FALSE(ads.bannerShown());
  EXPECT_EQ(ads.age(), 12);
  // Calls are recorded by name alone; the age given to SetAge is read through age().
  EXPECT_EQ(ads.calls(), (std::vector<std::string>{"ShowBanner", "HideBanner", "SetAge",
                                                   "OpenRatingPage", "ShareApp"}));
}

// A headless run asks for an interstitial after every match, for hours: the list of calls keeps
// the latest, the counts stay whole.
TEST(ScriptedAdService, AnEndlessRunOfCallsKeepsTheLatestInOrderAndCountsThemAll) {
  ScriptedAdService ads;
  // Ten times the kept number of matches, so the list has to be trimmed many times during the run.
  constexpr int kMatches = 10 * static_cast<int>(ScriptedAdService::kKeptCalls);
  size_t most = 0;
  for (int match = 0; match < kMatches; ++match) {
    // Each match records two calls, ShowInterstitial before the ShowBanner made by its callback.
    ads.ShowInterstitial([&ads] { ads.ShowBanner(); });
    most = std::max(most, ads.calls().size());
  }
  ads.ShareApp();
  EXPECT_EQ(ads.CountCalls("ShowInterstitial"), kMatches);
  EXPECT_EQ(ads.CountCalls("ShowBanner"), kMatches);
  EXPECT_EQ(ads.CountCalls("ShareApp"), 1);
  EXPECT_EQ(ads.CountCalls("HideBanner"), 0);
  // The list may grow to twice kKeptCalls before its older part is dropped, so trimming happens in
  // bulk and not at each call. The totals above must therefore be counted apart from the list.
  EXPECT_EQ(most, 2 * ScriptedAdService::kKeptCalls);
  // Stops here if the list is too short, before three entries are taken back from its end.
  ASSERT_GE(ads.calls().size(), ScriptedAdService::kKeptCalls);
  const std::vector<std::string> latest(ads.calls().end() - 3, ads.calls().end());
  EXPECT_EQ(latest, (std::vector<std::string>{"ShowInterstitial", "ShowBanner", "ShareApp"}));
}

}  // namespace
}  // namespace engine
