/*
 * Checks what WavInfo reads from WAV bytes built in memory, which inputs it refuses, and how it
 * counts frames when data is cut off.
 */
#include "platform/audio/WavInfo.h"

#include <gtest/gtest.h>

#include "WavFixture.h"

namespace engine {
namespace {

TEST(WavInfoTest, ReadsFormatAndLengthPastOtherChunks) {
  // RIFF pads a chunk of odd size with one byte, so 7 and 10 test the step to the next chunk with
  // and without padding.
  for (int extra : {0, 7, 10}) {
    const auto info = WavInfo::Parse(audio_fixture::MakeWav(0.5, 8000, extra));
    ASSERT_TRUE(info) << extra;
    EXPECT_EQ(info->sampleRate, 8000);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bitsPerSample, 16);
    EXPECT_EQ(info->frames, 4000);
    EXPECT_DOUBLE_EQ(info->seconds(), 0.5);
  }
}

TEST(WavInfoTest, RejectsWhatIsNotPcmWav) {
  std::string wav = audio_fixture::MakeWav(0.1);
  std::string compressed = wav;
  compressed[20] = 3;  // format tag: float
  // 36 bytes end right after the format chunk, before the data chunk begins.
  std::string noData = wav.substr(0, 36);
  const std::string cases[] = {"", "RIFF", "not a wav file at all", compressed, noData,
                               "RIFF\x04\0\0\0WAVEdata\0\0\0\0"};
  for (const std::string& bytes : cases) EXPECT_FALSE(WavInfo::Parse(bytes)) << bytes.size() << " bytes";
}

TEST(WavInfoTest, TruncatedDataCountsOnlyTheFramesPresent) {
  std::string wav = audio_fixture::MakeWav(0.5);
  // 1000 bytes are 500 frames of 16-bit mono, so 3500 of the 4000 remain although the header still
  // announces them all.
  wav.resize(wav.size() - 1000);
  const auto info = WavInfo::Parse(wav);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 3500);
}

}  // namespace
}  // namespace engine
