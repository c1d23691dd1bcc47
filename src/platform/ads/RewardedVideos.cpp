#include "platform/ads/RewardedVideos.h"

#include <utility>

namespace engine {

bool RewardedVideos::Request(Answer onFinished, bool available) {
  if (!available || next_) {
    const bool watched = available && *std::exchange(next_, std::nullopt);
    if (onFinished) onFinished(watched);
    return false;
  }
  waiting_.push_back(std::move(onFinished));
  return true;
}

bool RewardedVideos::Finish(bool watched) {
  if (waiting_.empty()) return false;
  // Taken off the queue first: the answer may ask for the next video.
  Answer onFinished = std::move(waiting_.front());
  waiting_.pop_front();
  if (onFinished) onFinished(watched);
  return true;
}

}  // namespace engine
