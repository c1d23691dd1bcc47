#include "platform/ads/ScriptedAdService.h"

#include <utility>

namespace engine {

// The older half of the list goes at once when it is full: each call costs the same on average.
void ScriptedAdService::Note(const char* call) {
  ++counts_[call];
  if (calls_.size() >= 2 * kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
  calls_.emplace_back(call);
}

void ScriptedAdService::ShowInterstitial(std::function<void()> onClosed) {
  Note("ShowInterstitial");
  if (settings_.holdRequests) {
    interstitials_.push_back(std::move(onClosed));
    return;
  }
  if (onClosed) onClosed();
}

void ScriptedAdService::ShowRewardedVideo(std::function<void(bool success)> onFinished) {
  Note("ShowRewardedVideo");
  if (videos_.Request(std::move(onFinished), settings_.rewardedAvailable) && !settings_.holdRequests)
    videos_.Finish(settings_.rewardedSucceeds);
}

void ScriptedAdService::ShowBanner() {
  Note("ShowBanner");
  bannerShown_ = true;
}

void ScriptedAdService::HideBanner() {
  Note("HideBanner");
  bannerShown_ = false;
}

void ScriptedAdService::SetAge(int age) {
  Note("SetAge");
  age_ = age;
}

void ScriptedAdService::OpenRatingPage() { Note("OpenRatingPage"); }

void ScriptedAdService::ShareApp() { Note("ShareApp"); }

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
  const auto counted = counts_.find(name);
  return counted == counts_.end() ? 0 : counted->second;
}

}  // namespace engine
