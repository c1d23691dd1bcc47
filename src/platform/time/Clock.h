#pragma once
#include <cstdint>

namespace engine {

// The three clocks of a frame loop: scaled game time, real time and the frame count.
class Clock {
 public:
  // Starts a frame that lasted realSeconds of real time.
  void BeginFrame(double realSeconds) {
    ++frameCount_;
    unscaledDelta_ = realSeconds;
    delta_ = realSeconds * timeScale_;
    time_ += delta_;
    realtime_ += realSeconds;
  }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  double deltaTime() const { return delta_; }
  double unscaledDeltaTime() const { return unscaledDelta_; }
  double time() const { return time_; }
  double realtime() const { return realtime_; }
  int64_t frameCount() const { return frameCount_; }

 private:
  float timeScale_ = 1;
  double delta_ = 0, unscaledDelta_ = 0, time_ = 0, realtime_ = 0;
  int64_t frameCount_ = 0;
};

// Game code reads and sets time only here; it follows the active scene's clock.
class Time {
 public:
  // The newest clock followed is the one read; a scene has its own followed while it lives.
  static void Follow(Clock& clock);
  static void Unfollow(Clock& clock);

  static float timeScale();
  static void SetTimeScale(float scale);
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double realtimeSinceStartup();
  static int64_t frameCount();
};

}  // namespace engine
