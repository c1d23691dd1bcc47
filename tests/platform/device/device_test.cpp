/*
 * Exercises Device's platform tag, vibration counters, date source and key lookup, then the
 * calendar rule in Date. Each Device test builds its own object, so nothing carries over. The key
 * test queues events in an Input and hands Device its address; a queued press shows after
 * BeginFrame.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Device, PlatformIsWhatTheAppChose) {
  EXPECT_EQ(Device().platform(), Platform::Player);
  EXPECT_EQ(Device(Platform::DevelopmentDesktop).platform(), Platform::DevelopmentDesktop);
}

TEST(Device, VibrationRequestsAreCountedAndTakenOnce) {
  Device device;
  device.Vibrate();
  device.Vibrate();
  EXPECT_EQ(device.TakeVibrationRequests(), 2);
  // Taking empties the pending count but leaves the running total, so 2 + 1 requests still total 3
  // below.
  EXPECT_EQ(device.TakeVibrationRequests(), 0);
  device.Vibrate();
  EXPECT_EQ(device.TakeVibrationRequests(), 1);
  EXPECT_EQ(device.vibrationRequests(), 3);
}

TEST(Device, TodayIsAValidLocalDateUnlessOverridden) {
  Device device;
  EXPECT_TRUE(device.Today().IsValid());
  device.SetTodayOverride([] { return Date{2024, 2, 29}; });
  EXPECT_EQ(device.Today(), (Date{2024, 2, 29}));
}

TEST(Device, KeyDownComesFromTheInputOfThisFrame) {
  Device device;
  // Without an Input the answer is plainly false.
  EXPECT_FALSE(device.GetKeyDown('a'));
  Input input;
  device.SetInput(&input);
  input.PushKeyDown('a');
  input.BeginFrame();
  EXPECT_TRUE(device.GetKeyDown('a'));
  EXPECT_FALSE(device.GetKeyDown('l'));
  input.BeginFrame();
  EXPECT_FALSE(device.GetKeyDown('a'));
}

TEST(Date, ValidityFollowsTheCalendar) {
  struct Case { Date date; bool valid; };
  // 2000 is a leap year because 400 divides it; 1900 is not.
  const Case cases[] = {
      {{2024, 2, 29}, true},  {{2023, 2, 29}, false}, {{2000, 2, 29}, true},
      {{1900, 2, 29}, false}, {{2023, 4, 31}, false}, {{2023, 12, 31}, true},
      {{2023, 13, 1}, false}, {{2023, 0, 10}, false}, {{2023, 5, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.date.IsValid(), c.valid) << c.date.year << "-" << c.date.month << "-" << c.date.day;
}

}  // namespace
}  // namespace engine
