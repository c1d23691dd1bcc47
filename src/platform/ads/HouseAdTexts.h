#pragma once
#include <string>

namespace engine {

// What the house ads say: the game's words, passed in (the engine has none of its own).
struct HouseAdTexts {
  std::string interstitialTitle;
  std::string interstitialBody;
  std::string close;             // the interstitial card's button
  std::string rewardedTitle;
  std::string rewardCountdown;   // before the seconds left: "Reward in" 3
  std::string skip;              // the video card's button
  std::string banner;
  std::string ratingNotice;
  std::string shareLine;         // what sharing puts on the clipboard
  std::string sharedNotice;
  std::string shareFailedNotice;
};

}  // namespace engine
