#pragma once
// One frame of the game's fixed step, in seconds.
namespace testing_support {
inline constexpr double kFrame = 1.0 / 60;
}
