#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/ads/RewardedVideos.h"

namespace engine {

// The ad service of tests and headless runs. It answers at once, or, in holding mode, keeps
// each request until the test releases it, so a test can look at the game while an ad is up.
// Every call is counted by name, and the latest are listed in order: a headless run of hours
// (a simulation of 100,000 rallies) keeps flat memory.
class ScriptedAdService : public AdService {
 public:
  struct Settings {
    bool holdRequests = false;         // keep requests until Release* is called
    bool rewardedAvailable = true;     // IsRewardedVideoAvailable, and whether videos can show
    bool rewardedSucceeds = true;      // a shown video is watched to its end
  };

  ScriptedAdService() = default;
  explicit ScriptedAdService(Settings settings) : settings_(settings) {}

  Settings& settings() { return settings_; }

  void ShowInterstitial(std::function<void()> onClosed) override;
  void ShowRewardedVideo(std::function<void(bool success)> onFinished) override;
  bool IsRewardedVideoAvailable() const override { return settings_.rewardedAvailable; }
  void ShowBanner() override;
  void HideBanner() override;
  void SetAge(int age) override;
  void OpenRatingPage() override;
  void ShareApp() override;
  // The next video is answered at once with this outcome, even in holding mode.
  bool DecideNextRewardedVideo(bool watched) override {
    videos_.DecideNext(watched);
    return true;
  }

  // Closes the oldest held interstitial; false when none is held.
  bool ReleaseInterstitial();
  // Ends the oldest held video with `success`; false when none is held.
  bool ReleaseRewardedVideo(bool success);
  // Answers everything still held (videos with settings().rewardedSucceeds).
  void ReleaseAll();

  int heldInterstitials() const { return static_cast<int>(interstitials_.size()); }
  int heldRewardedVideos() const { return videos_.waiting(); }
  bool bannerShown() const { return bannerShown_; }
  int age() const { return age_; }
  // The latest calls in order (at least kKeptCalls once as many came, at most twice as many):
  // "ShowInterstitial", "ShowRewardedVideo", "ShowBanner", "HideBanner", "SetAge",
  // "OpenRatingPage", "ShareApp".
  static constexpr size_t kKeptCalls = 1024;
  const std::vector<std::string>& calls() const { return calls_; }
  // Every call of that name since the service was made.
  int CountCalls(const std::string& name) const;

 private:
  Settings settings_;
  std::deque<std::function<void()>> interstitials_;
  RewardedVideos videos_;
  void Note(const char* call);

  std::vector<std::string> calls_;
  std::map<std::string, int, std::less<>> counts_;
  bool bannerShown_ = false;
  int age_ = 0;
};

}  // namespace engine
