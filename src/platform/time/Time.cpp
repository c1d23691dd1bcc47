#include "platform/core/Scene.h"

namespace engine {

namespace {
Clock& ActiveClock() {
  static Clock idle;  // read when no scene exists yet
  Scene* s = Scene::Active();
  return s ? s->clock() : idle;
}
}  // namespace

float Time::timeScale() { return ActiveClock().timeScale(); }
void Time::SetTimeScale(float scale) { ActiveClock().SetTimeScale(scale); }
float Time::deltaTime() { return static_cast<float>(ActiveClock().deltaTime()); }
float Time::unscaledDeltaTime() { return static_cast<float>(ActiveClock().unscaledDeltaTime()); }
double Time::time() { return ActiveClock().time(); }
double Time::realtimeSinceStartup() { return ActiveClock().realtime(); }
int64_t Time::frameCount() { return ActiveClock().frameCount(); }

}  // namespace engine
