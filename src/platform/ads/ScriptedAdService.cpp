#include "platform/ads/ScriptedAdService.h"

#include <algorithm>
#include <utility>

namespace engine {

void ScriptedAdService::ShowInterstitial(std::function<void()> onClosed) {
  calls_.push_back("ShowInterstitial");
  if (settings_.holdRequests) {
    interstitials_.push_back(std::move(onClosed));
    return;
  }
  if (onClosed) onClosed();
}

void ScriptedAdService::ShowRewardedVideo(std::function<void(bool success)> onFinished) {
  calls_.push_back("ShowRewardedVideo");
  if (videos_.Request(std::move(onFinished), settings_.rewardedAvailable) && !settings_.holdRequests)
    videos_.Finish(settings_.rewardedSucceeds);
}

void ScriptedAdService::ShowBanner() {
  calls_.push_back("ShowBanner");
  bannerShown_ = true;
}

void ScriptedAdService::HideBanner() {
  calls_.push_back("HideBanner");
  bannerShown_ = false;
}

void ScriptedAdService::SetAge(int age) {
  calls_.push_back("SetAge");
  age_ = age;
}

void ScriptedAdService::OpenRatingPage() { calls_.push_back("OpenRatingPage"); }

void ScriptedAdService::ShareApp() { calls_.push_back("ShareApp"); }

bool ScriptedAdService::ReleaseInterstitial() {
  if (interstitials_.empty()) return false;
  // Taken off the queue first: the callback may ask for the next interstitial.
  auto onClosed = std::move(interstitials_.front());
  interstitials_.pop_front();
  if (onClosed) onClosed();
  return true;
}

bool ScriptedAdService::ReleaseRewardedVideo(bool success) { return videos_.Finish(success); }

void ScriptedAdService::ReleaseAll() {
  while (ReleaseInterstitial()) {}
  while (ReleaseRewardedVideo(settings_.rewardedSucceeds)) {}
}

int ScriptedAdService::CountCalls(const std::string& name) const {
  return static_cast<int>(std::count(calls_.begin(), calls_.end(), name));
}

}  // namespace engine
