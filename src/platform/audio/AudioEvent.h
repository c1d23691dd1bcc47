#pragma once
#include <string>

namespace engine {

// One request the recording backend received, in order, so tests can see what was heard.
struct AudioEvent {
  enum class Kind { Play, Stop, Pause, Resume, Volume, MusicPlay, MusicStop, MusicPause, MusicResume, MusicVolume };
  Kind kind;
  std::string clip;     // the clip the request is about ("" for music requests with none set)
  bool loop = false;    // Play and MusicPlay
  float volume = 1;     // Play, Volume, MusicPlay and MusicVolume
  bool oneShot = false; // Play
};

}  // namespace engine
