#pragma once
#include <functional>

namespace engine {

// Advertising as the game sees it. Implementations: an on-screen house service for players,
// a scripted one for tests. All callbacks run on the frame loop, never from inside the call
// that asked for them unless the service answers at once (a scripted service may).
class AdService {
 public:
  AdService() = default;
  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;
  virtual ~AdService() = default;

  // Every request ends in exactly one call of onClosed: when the ad is closed, or at once
  // when none can be shown (no ad ready, one already showing, ads switched off).
  virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
  // Exactly one call of onFinished: true when the video was watched to its end (the reward
  // is earned), false when it was skipped, failed or none was available.
  virtual void ShowRewardedVideo(std::function<void(bool success)> onFinished) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // The player's age, for services that choose ads by it.
  virtual void SetAge(int age) = 0;
  virtual void OpenRatingPage() = 0;
  virtual void ShareApp() = 0;

  // For player scripts: the next rewarded video ends watched (true) or skipped (false) at once.
  // False when this service cannot be told.
  virtual bool DecideNextRewardedVideo(bool /*watched*/) { return false; }
};

}  // namespace engine
