#pragma once
#include <deque>
#include <functional>
#include <optional>

namespace engine {

// The rewarded-video bookkeeping of an ad service: every request ends in exactly one answer.
// A request is answered at once when no video can be had (false) or when a script decided how
// the next video ends (that); any other waits, oldest first, until the service finishes it.
class RewardedVideos {
 public:
  using Answer = std::function<void(bool watched)>;

  // The next request is answered at once with this outcome, whatever else the service does.
  void DecideNext(bool watched) { next_ = watched; }

  // False when the request was answered at once; true when it waits for Finish.
  bool Request(Answer onFinished, bool available);
  // Answers the oldest waiting request; false when none waits.
  bool Finish(bool watched);
  int waiting() const { return static_cast<int>(waiting_.size()); }

 private:
  std::optional<bool> next_;
  std::deque<Answer> waiting_;
};

}  // namespace engine
