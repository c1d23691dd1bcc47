#include <algorithm>
#include <vector>

#include "platform/time/Clock.h"

namespace engine {

namespace {
// The clocks Time follows, oldest first; the newest is read. Each scene has its clock
// followed while it lives, so Time reads the active scene's.
std::vector<Clock*>& FollowedClocks() {
  static std::vector<Clock*> clocks;
  return clocks;
}

Clock& ActiveClock() {
  static Clock idle;  // read when no scene exists yet
  const auto& clocks = FollowedClocks();
  return clocks.empty() ? idle : *clocks.back();
}
}  // namespace

void Time::Follow(Clock& clock) { FollowedClocks().push_back(&clock); }
void Time::Unfollow(Clock& clock) { std::erase(FollowedClocks(), &clock); }

float Time::timeScale() { return ActiveClock().timeScale(); }
void Time::SetTimeScale(float scale) { ActiveClock().SetTimeScale(scale); }
float Time::deltaTime() { return static_cast<float>(ActiveClock().deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(ActiveClock().unscaledDeltaTime()); }
double Time::time() { return ActiveClock().time(); }
double Time::realtimeSinceStartup() { return ActiveClock().realtime(); }
int64_t Time::frameCount() { return ActiveClock().frameCount(); }

}  // namespace engine
