#pragma once
// The frozen moments of a match, in frames of 1/60 s.
inline constexpr int kRallyPauseFrames = 132;  // 2.2 s after a point
inline constexpr int kResultPauseFrames = 66;  // 1.1 s before a result
