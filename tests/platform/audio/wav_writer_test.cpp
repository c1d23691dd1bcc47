/*
 * Checks the bytes EncodeWav writes, field by field at their fixed offsets, and then that WavInfo
 * reads the same length back.
 */
#include "platform/audio/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/audio/WavInfo.h"

namespace engine {
namespace {

// Puts together n bytes, lowest first; n may be at most 4. The cast to uint8_t keeps a byte of
// 0x80 or more from being sign-extended over the higher bits.
uint32_t Le(const std::string& b, size_t at, int n) {
  uint32_t v = 0;
  for (int i = 0; i < n; ++i) v |= uint32_t(uint8_t(b[at + size_t(i)])) << (8 * i);
  return v;
}

TEST(WavWriterTest, HeaderDescribesMono16BitPcmAndSamplesClamp) {
  const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  const std::string wav = EncodeWav(samples, 22050);
  // A 44-byte header and six samples of two bytes each; the RIFF size field below leaves out its
  // first 8 bytes and so holds 48.
  ASSERT_EQ(wav.size(), 44u + 12u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(Le(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Le(wav, 16, 4), 16u);
  EXPECT_EQ(Le(wav, 20, 2), 1u);      // PCM
  EXPECT_EQ(Le(wav, 22, 2), 1u);      // mono
  EXPECT_EQ(Le(wav, 24, 4), 22050u);
  EXPECT_EQ(Le(wav, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(Le(wav, 32, 2), 2u);
  EXPECT_EQ(Le(wav, 34, 2), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Le(wav, 40, 4), 12u);
  // Sample i sits at 44 + 2i. 0.5 times 32767 is 16383.5, rounded up to 16384, and -1 gives
  // -32767, not -32768.
  EXPECT_EQ(int16_t(Le(wav, 46, 2)), 16384);
  EXPECT_EQ(int16_t(Le(wav, 50, 2)), 32767);
  EXPECT_EQ(int16_t(Le(wav, 52, 2)), -32767);
  EXPECT_EQ(int16_t(Le(wav, 54, 2)), 32767) << "out-of-range samples clamp";
}

TEST(WavWriterTest, WhatItWritesReadsBackWithItsLength) {
  const auto info = WavInfo::Parse(EncodeWav(std::vector<float>(11025, 0.25f), 22050));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->frames, 11025);
  EXPECT_DOUBLE_EQ(info->seconds(), 0.5);
}

}  // namespace
}  // namespace engine
