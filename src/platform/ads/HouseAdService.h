#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdService.h"
#include "platform/ads/HouseAdTexts.h"
#include "platform/ads/RewardedVideos.h"
#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/time/Routine.h"

namespace engine {

class Object;
class Scene;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

struct HouseAdSettings {
  int interstitialEvery = 3;      // a card for every Nth interstitial request; the others answer at once
  float rewardedSeconds = 5;      // the video card's countdown (real time)
  bool rewardedAvailable = true;
  float noticeSeconds = 2;        // how long the rating and sharing notices stay
  int canvasOrder = 1000;         // above the game's canvases
  HouseAdTexts texts;
  // Puts the share line on the clipboard; true when it did. Defaults to SDL's clipboard.
  std::function<bool(const std::string&)> copyToClipboard;
};

// Ads drawn by the game itself, on its own canvases above everything else: a closable
// interstitial card, a rewarded "video" card with a countdown and a skip button, a banner strip
// along the bottom, and short notices for rating and sharing, all rounded and outlined like the
// game's own panels (CardFace). While a card is up it is modal: the game's widgets get no input;
// its button takes the keys' and pads' focus, and Escape, pad B and pad Start press it (close, or
// skip the video). Every request gets exactly one answer: a card's callback
// runs when it is closed (or its countdown ends); a request that cannot show a card (skipped by
// the frequency, another card open, no video available) is answered at once.
class HouseAdService : public AdService {
 public:
  HouseAdService(Scene& scene, HouseAdSettings settings = {});
  ~HouseAdService() override;

  void ShowInterstitial(std::function<void()> onClosed) override;
  void ShowRewardedVideo(std::function<void(bool success)> onFinished) override;
  bool IsRewardedVideoAvailable() const override { return settings_.rewardedAvailable; }
  void ShowBanner() override;
  void HideBanner() override;
  void SetAge(int age) override { age_ = age; }
  void OpenRatingPage() override;
  void ShareApp() override;
  bool DecideNextRewardedVideo(bool watched) override {
    videos_.DecideNext(watched);
    return true;
  }

  HouseAdSettings& settings() { return settings_; }
  int age() const { return age_; }
  bool cardShown() const;
  bool bannerShown() const;
  // The notice on screen, or empty.
  std::string notice() const;

 private:
  void Build();
  // The widget's plain colour becomes a card face of that colour at the first showing; a
  // strip's (no size: any width) goes on its ends and middle.
  void Dress(Object& widget, Vec2 size, float corner);
  void PutOnFaces();
  void ShowCard(Object& card);
  void HideCards();
  void CloseInterstitial();
  void FinishRewarded(bool success);
  void ShowNotice(const std::string& text);
  Routine Countdown();
  Routine HideNoticeLater();

  Scene& scene_;
  HouseAdSettings settings_;
  int interstitialRequests_ = 0;
  int age_ = 0;
  std::function<void()> pendingInterstitial_;
  RewardedVideos videos_;  // one waits at most: the card on screen

  Handle<Object> root_;
  Handle<Object> cards_;
  Handle<Object> interstitialCard_;
  Handle<Object> rewardedCard_;
  Handle<ui::Text> countdownText_;
  Handle<Object> banner_;
  Handle<Object> notice_;
  Handle<ui::Text> noticeText_;
  struct Face {
    Handle<ui::Image> image;
    Vec2 size;
    float corner;
  };
  std::vector<Face> faces_;  // still to be put on
};

}  // namespace engine
