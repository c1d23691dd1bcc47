/*
 * Plays music through MusicPlayer in the recording test scene, and checks isPlaying() together
 * with the latest request. Unlike sources, which each take a channel, players share one stream,
 * and it belongs to the player that called Play last. NewPlayer sets clip and loop, and the tests
 * then call Play themselves.
 */
#include "platform/audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "platform/core/Object.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

class MusicPlayerTest : public audio_fixture::AudioTestScene {
 protected:
  MusicPlayer& NewPlayer(const char* clip, bool loop) {
    MusicPlayer& p = scene.CreateObject("music").AddComponent<MusicPlayer>();
    p.SetClip(&Clip(clip));
    p.SetLoop(loop);
    return p;
  }
};

TEST_F(MusicPlayerTest, PausedMusicReadsAsNotPlayingUntilResumed) {
  MusicPlayer& music = NewPlayer("long", true);
  music.SetVolume(0.3f);
  music.Play();
  ASSERT_FALSE(events().empty());
  EXPECT_EQ(events().back().kind, Kind::MusicPlay);
  EXPECT_EQ(events().back().clip, "long");
  EXPECT_TRUE(events().back().loop);
  EXPECT_FLOAT_EQ(events().back().volume, 0.3f);
  // 300 frames are 5 s, more than twice the clip's 2 s, so the music is still on only because it
  // loops.
  RunFrames(300);
  EXPECT_TRUE(music.isPlaying());
  music.Pause();
  EXPECT_FALSE(music.isPlaying());
  music.UnPause();
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_EQ(events().back().kind, Kind::MusicStop);
}

TEST_F(MusicPlayerTest, MusicPlayedOnceEnds) {
  MusicPlayer& music = NewPlayer("short", false);
  music.Play();
  // 29 and then 31 frames lie on either side of the clip's end at half a second.
  RunFrames(29);
  EXPECT_TRUE(music.isPlaying());
  RunFrames(2);
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(MusicPlayerTest, AnotherPlayerTakesTheStreamOver) {
  MusicPlayer& first = NewPlayer("long", true);
  MusicPlayer& second = NewPlayer("short", true);
  first.Play();
  second.Play();
  EXPECT_FALSE(first.isPlaying());
  EXPECT_TRUE(second.isPlaying());
  first.Stop();  // no longer its stream to stop
  first.Pause();
  EXPECT_TRUE(second.isPlaying());
  // The newest request is still the second player's, so the first player's Stop and Pause were not
  // passed on.
  EXPECT_EQ(events().back().kind, Kind::MusicPlay);
}

}  // namespace
}  // namespace engine
