/*
 * Walks one queue of video requests through its cases: with no video available a request fails at
 * once, a decision made beforehand answers the next available one, and the rest wait until Finish
 * answers the oldest.
 */
#include "platform/ads/RewardedVideos.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(RewardedVideos, EachRequestIsAnsweredOnceAtOnceOrOldestFirst) {
  RewardedVideos videos;
  std::vector<int> answers;  // request number, negative when not watched
  auto answer = [&](int n) { return [&answers, n](bool watched) { answers.push_back(watched ? n : -n); }; };

  EXPECT_FALSE(videos.Request(answer(1), false)) << "none available: answered at once";
  videos.DecideNext(true);
  EXPECT_FALSE(videos.Request(answer(2), false)) << "still none available; the decision waits";
  EXPECT_FALSE(videos.Request(answer(3), true)) << "the decision answers the next one that could show";
  EXPECT_TRUE(videos.Request(answer(4), true));
  EXPECT_TRUE(videos.Request(answer(5), true));
  EXPECT_EQ(videos.waiting(), 2);
  EXPECT_TRUE(videos.Finish(false));
  // An answer may ask for the next video at once.
  EXPECT_TRUE(videos.Request([&](bool) { answers.push_back(6); videos.Request(answer(7), true); }, true));
  EXPECT_TRUE(videos.Finish(true));
  EXPECT_TRUE(videos.Finish(true));
  EXPECT_TRUE(videos.Finish(true));
  EXPECT_FALSE(videos.Finish(true)) << "nothing waits";
  EXPECT_EQ(answers, (std::vector<int>{-1, -2, 3, -4, 5, 6, 7}));
}

}  // namespace
}  // namespace engine
