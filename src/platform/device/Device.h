#pragma once
#include <functional>

#include "platform/device/Date.h"
#include "platform/device/Platform.h"
#include "platform/input/Input.h"

namespace engine {

// The handset as the game sees it: buzz, network, platform, keys and the calendar.
class Device {
 public:
  explicit Device(Platform platform = Platform::Player) : platform_(platform) {}
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  Platform platform() const { return platform_; }

  // Counted here; the windowed app takes the requests each frame and rumbles a gamepad.
  void Vibrate() { ++vibrationRequests_; }
  int vibrationRequests() const { return vibrationRequests_; }
  // Returns the requests since the last call and forgets them.
  int TakeVibrationRequests();

  // Some interface other than loopback is up and has an address, or what the override says
  // (tests, offline checks). It says nothing about whether a server answers, which is all the
  // game needs to know.
  bool IsNetworkReachable() const;
  void SetNetworkReachableOverride(std::function<bool()> reachable) { reachableOverride_ = std::move(reachable); }

  // True when the key went down this frame. Reads the input given to SetInput; false without one.
  bool GetKeyDown(KeyCode key) const { return input_ && input_->GetKeyDown(key); }
  // The input lives in the scene's systems, longer than any game object that reads the device.
  void SetInput(const Input* input) { input_ = input; }

  // Today's local date, or what the override says (tests, clock-change checks).
  Date Today() const;
  void SetTodayOverride(std::function<Date()> today) { todayOverride_ = std::move(today); }

 private:
  Platform platform_;
  int vibrationRequests_ = 0;
  int vibrationsTaken_ = 0;
  const Input* input_ = nullptr;
  std::function<Date()> todayOverride_;
  std::function<bool()> reachableOverride_;
};

}  // namespace engine
