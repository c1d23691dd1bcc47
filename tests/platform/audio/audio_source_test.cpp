/*
 * Plays sounds through AudioSource in a test scene and checks two views of the result: the
 * requests listed in events(), and what isPlaying() says as frames pass. A test gets a source from
 * NewSource, gives it a clip, loop flag and volume, and then calls Play or PlayOneShot. Time is
 * moved on with RunFrames, at 1/60 s a frame, so the end of a clip is tested by counting frames on
 * both sides of its length. Later tests cover clips that cannot be read, Ogg files beside WAV
 * files, a scene without an audio system, and a scene with too few channels.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "AudioTestScene.h"
#include "OggFixture.h"
#include "platform/audio/OggInfo.h"
#include "platform/core/Object.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

class AudioSourceTest : public audio_fixture::AudioTestScene {
 protected:
  // Each call makes a new object for its source, so two sources in one test share nothing but the
  // scene and its audio system.
  AudioSource& NewSource(const char* name = "speaker") {
    return scene.CreateObject(name).AddComponent<AudioSource>();
  }
};

TEST_F(AudioSourceTest, RecordsWhatWasPlayedAndHow) {
  AudioSource& source = NewSource();
  source.SetClip(&Clip("long"));
  source.SetLoop(true);
  source.SetVolume(0.4f);
  source.Play();
  source.PlayOneShot(Clip("blip"), 0.5f);
  source.Pause();
  source.Stop();

  // This has to be an ASSERT: the lines below index entries 0 and 1, and a shorter record would be
  // read out of range.
  ASSERT_GE(events().size(), 2u);
  const AudioEvent& own = events()[0];
  EXPECT_EQ(own.kind, Kind::Play);
  EXPECT_EQ(own.clip, "long");
  EXPECT_TRUE(own.loop);
  EXPECT_FLOAT_EQ(own.volume, 0.4f);
  EXPECT_FALSE(own.oneShot);
  const AudioEvent& shot = events()[1];
  EXPECT_EQ(shot.kind, Kind::Play);
  EXPECT_EQ(shot.clip, "blip");
  EXPECT_FALSE(shot.loop);
  EXPECT_FLOAT_EQ(shot.volume, 0.2f);  // the source's volume times the scale
  EXPECT_TRUE(shot.oneShot);

  // One Pause and one Stop on the source reach both of its voices, its own clip first and then the
  // one-shot. That makes four requests after the two plays, and comparing the whole list also
  // catches an extra or missing one.
  std::vector<std::pair<Kind, std::string>> rest;
  for (size_t i = 2; i < events().size(); ++i) rest.emplace_back(events()[i].kind, events()[i].clip);
  const std::vector<std::pair<Kind, std::string>> expected = {
      {Kind::Pause, "long"}, {Kind::Pause, "blip"}, {Kind::Stop, "long"}, {Kind::Stop, "blip"}};
  EXPECT_EQ(rest, expected);
}

TEST_F(AudioSourceTest, ClipPlayedOnceEndsAfterItsLength) {
  AudioSource& source = NewSource();
  source.SetClip(&Clip("short"));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  // The end is bracketed, not hit: still playing at 29/60 s and over at 31/60 s. What happens on
  // frame 30, at 0.5 s, is left open.
  RunFrames(29);  // 0.483 s
  EXPECT_TRUE(source.isPlaying());
  RunFrames(2);   // 0.517 s
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnUntilStopped) {
  AudioSource& source = NewSource();
  source.SetClip(&Clip("short"));
  source.SetLoop(true);
  source.Play();
  // Two seconds are several lengths of this clip, so only the loop can still keep it playing.
  RunFrames(120);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(events().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, OneShotKeepsTheSourcePlayingAfterItsOwnClipEnded) {
  AudioSource& source = NewSource();
  source.SetClip(&Clip("blip"));
  source.Play();
  // The one-shot is a second voice beside the source's own clip, and isPlaying() holds while
  // either of them sounds.
  source.PlayOneShot(Clip("short"));
  RunFrames(12);  // 0.2 s: own clip over, one-shot not
  EXPECT_TRUE(source.isPlaying());
  RunFrames(20);  // 0.53 s
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCount) {
  AudioSource& source = NewSource();
  source.SetClip(&Clip("short"));
  source.Play();
  RunFrames(15);  // 0.25 s played
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  // The pause lasts far longer than what is left of the clip. If these 120 frames counted, the
  // voice would be over and UnPause would have nothing to resume.
  RunFrames(120);
  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  // 15 + 14 frames make 29 played, just short of the end; the two frames after them make 31.
  RunFrames(14);  // 0.483 s played in all
  EXPECT_TRUE(source.isPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsTheOwnClipInsteadOfStackingIt) {
  AudioSource& source = NewSource();
  source.SetClip(&Clip("short"));
  source.Play();
  RunFrames(20);
  source.Play();
  RunFrames(20);  // 0.33 s after the restart, 0.67 s after the first start
  EXPECT_TRUE(source.isPlaying());
  // The record reads Play, Stop, Play: the second Play first stops the voice of the first. A
  // stacked voice would leave a Play at this index.
  EXPECT_EQ(events()[1].kind, Kind::Stop);
}

// A voice that ended must not reach the next sound on the same channel.
TEST_F(AudioSourceTest, StaleSourceCannotStopTheNextSoundOnItsChannel) {
  AudioSource& first = NewSource("first");
  AudioSource& second = NewSource("second");
  first.SetClip(&Clip("blip"));
  first.Play();
  // Ten frames, 0.167 s, outlast the blip, so its channel is free again before the second source
  // plays.
  RunFrames(10);
  second.SetClip(&Clip("long"));
  second.Play();  // takes the channel the blip left
  first.Stop();
  first.Pause();
  first.SetVolume(0);
  EXPECT_TRUE(second.isPlaying());
  EXPECT_FALSE(first.isPlaying());
  // The last request is still the second source's Play, so none of the three calls on the first
  // source added anything to the record.
  EXPECT_EQ(events().back().kind, Kind::Play);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingTheObjectStopsItsSound) {
  AudioSource& a = NewSource("a");
  AudioSource& b = NewSource("b");
  // Both sounds loop, so neither can end by itself and a Stop in the record must come from what
  // happens to the object.
  for (AudioSource* s : {&a, &b}) {
    s->SetClip(&Clip("long"));
    s->SetLoop(true);
    s->Play();
  }
  a.object().SetActive(false);
  EXPECT_FALSE(a.isPlaying());
  scene.Destroy(b.object());
  // Destroy is carried out at the end of a frame, so the second Stop is not recorded before one
  // has run.
  RunFrames(1);
  size_t stops = 0;
  for (const AudioEvent& e : events()) stops += e.kind == Kind::Stop;
  EXPECT_EQ(stops, 2u);
}

TEST_F(AudioSourceTest, MissingOrDamagedClipIsSilentAndNamedOnStderr) {
  // Three ways to fail: "nowhere" has no file, "broken" has the RIFF and WAVE marks but no chunks
  // that can be read, and "damaged" is an Ogg file cut off after 30 bytes.
  Files::WriteAtomic(dir / "broken.wav", "RIFF????WAVEjunk");
  Files::WriteAtomic(dir / "damaged.ogg", audio_fixture::GameMusic().substr(0, 30));
  for (const char* name : {"nowhere", "broken", "damaged"}) {
    // The capture has to surround the first lookup of the name, because that is when the message
    // is written.
    testing::internal::CaptureStderr();
    const AudioClip& clip = Clip(name);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(name), std::string::npos) << message;
    EXPECT_TRUE(clip.silent());
    EXPECT_EQ(clip.length(), 0);

    AudioSource& source = NewSource();
    source.SetClip(&clip);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.isPlaying()) << name;
  }
  testing::internal::CaptureStderr();
  // The loop above has already looked this name up. Both calls must return the same cached clip,
  // which shows that failed lookups are kept too.
  EXPECT_EQ(&Clip("nowhere"), &Clip("nowhere"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a missing clip is reported once";
}

// Music streams: of the Ogg file only the ends are read, for the length, and it wins over a
// WAV of the same name (one left behind by an older build).
TEST_F(AudioSourceTest, AStreamedClipIsKnownByItsEndsAndWinsOverAWavOfItsName) {
  std::string hollow = audio_fixture::GameMusic();
  std::fill(hollow.begin() + OggInfo::kLargestPage, hollow.end() - OggInfo::kLargestPage, '\0');
  Files::WriteAtomic(dir / "tune.ogg", hollow);
  // Both files must be in place before the first lookup, since clips are cached by name. Had the
  // WAV been chosen, the length would read 0.5.
  audio_fixture::WriteWav(dir / "tune.wav", 0.5);
  const AudioClip& tune = Clip("tune");
  ASSERT_FALSE(tune.silent());
  EXPECT_DOUBLE_EQ(tune.length(), audio_fixture::kGameMusicSeconds);
  AudioSource& source = NewSource();
  source.SetClip(&tune);
  source.Play();
  // 900 frames are 15 s, with the tune still playing; 61 more make 16.02 s, by which time it has
  // ended.
  RunFrames(60 * 15);
  EXPECT_TRUE(source.isPlaying());
  RunFrames(61);
  EXPECT_FALSE(source.isPlaying());
  // Bytes after the last page (a tag, a copy cut short) push it beyond the first look.
  Files::WriteAtomic(dir / "tagged.ogg", audio_fixture::GameMusic() + std::string(9000, 'x'));
  EXPECT_DOUBLE_EQ(Clip("tagged").length(), audio_fixture::kGameMusicSeconds);
}

TEST_F(AudioSourceTest, ClipsAreCachedByNameWithTheirLength) {
  EXPECT_EQ(&Clip("short"), &Clip("short"));
  EXPECT_NE(&Clip("short"), &Clip("long"));
  EXPECT_DOUBLE_EQ(Clip("long").length(), 2.0);
  EXPECT_FALSE(Clip("long").silent());
}

TEST_F(AudioSourceTest, SourceWithoutAudioSystemIsSilent) {
  AudioSource& source = NewSource();
  source.SetClip(&Clip("short"));
  // The service is taken away after the source was made, so the source must cope with its absence
  // at the time of playing. Clip() and events() work on without it.
  scene.SetService<AudioSystem>(nullptr);
  source.Play();
  source.PlayOneShot(Clip("short"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(events().empty());
}

// Two channels in place of the fixture's default, so that two one-shots are enough to fill them.
class BusyChannelsTest : public audio_fixture::AudioTestScene {
 protected:
  BusyChannelsTest() : AudioTestScene(2) {}
};

TEST_F(BusyChannelsTest, SoundBeyondTheChannelsIsDroppedUntilOneFrees) {
  AudioSource& source = scene.CreateObject("s").AddComponent<AudioSource>();
  source.PlayOneShot(Clip("blip"));
  source.PlayOneShot(Clip("long"));
  AudioSource& late = scene.CreateObject("late").AddComponent<AudioSource>();
  late.SetClip(&Clip("long"));
  late.Play();
  // A sound that finds no channel is dropped, not queued: once the blip has ended, Play has to be
  // called again.
  EXPECT_FALSE(late.isPlaying());
  RunFrames(7);  // the blip is over
  late.Play();
  EXPECT_TRUE(late.isPlaying());
}

}  // namespace
}  // namespace engine
