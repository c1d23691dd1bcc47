#pragma once
// The window shapes a road is walked on: a desktop window, and a phone held sideways and upright.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace testing_support {

struct Screen {
  const char* name;
  int width, height;
};
inline void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

inline const auto kRoadScreens =
    ::testing::Values(Screen{"Desktop", 1280, 720}, Screen{"Phone", 2340, 1080}, Screen{"PhoneUpright", 1080, 1920});
inline std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) { return info.param.name; }

}  // namespace testing_support
