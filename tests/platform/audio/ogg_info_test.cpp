/*
 * Checks that OggInfo gets the format and length of a Vorbis file from its two ends alone. Parse
 * takes a head and a tail as separate pieces; ParseEnds cuts them from a whole file, while the
 * rejection test pairs them by hand.
 */
#include "platform/audio/OggInfo.h"

#include <gtest/gtest.h>

#include "OggFixture.h"
#include "WavFixture.h"

namespace engine {
namespace {

// A file no longer than kLargestPage is passed whole as both head and tail. The size is compared
// first because the subtraction is unsigned and would wrap around.
std::optional<OggInfo> ParseEnds(const std::string& file) {
  return OggInfo::Parse(std::string_view(file).substr(0, OggInfo::kLargestPage),
                        std::string_view(file).substr(file.size() > OggInfo::kLargestPage ? file.size() - OggInfo::kLargestPage : 0));
}

TEST(OggInfoTest, LengthAndFormatFromTheFirstAndLastPagesAlone) {
  const std::string music = audio_fixture::GameMusic();
  ASSERT_GT(music.size(), 2 * OggInfo::kLargestPage) << "the ends must not cover the whole file";
  const auto info = ParseEnds(music);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->sampleRate, 44100);
  EXPECT_EQ(info->channels, 1);
  EXPECT_EQ(info->frames, int64_t(audio_fixture::kGameMusicSeconds * 44100));
  // Only the ends are read: what lies between does not matter.
  std::string hollow = music;
  std::fill(hollow.begin() + OggInfo::kLargestPage, hollow.end() - OggInfo::kLargestPage, '\0');
  EXPECT_EQ(ParseEnds(hollow)->frames, info->frames);
}

TEST(OggInfoTest, ATruncatedStreamLastsWhatItsWholePagesHold) {
  std::string music = audio_fixture::GameMusic();
  // The cut may fall inside a page. The length then comes from the last whole page before it, so
  // only a range can be expected.
  music.resize(music.size() / 2);
  const auto info = ParseEnds(music);
  ASSERT_TRUE(info);
  EXPECT_GT(info->seconds(), 2);
  EXPECT_LT(info->seconds(), audio_fixture::kGameMusicSeconds);
}

TEST(OggInfoTest, RejectsWhatIsNoVorbisStream) {
  const std::string music = audio_fixture::GameMusic();
  std::string notVorbis = music;
  // The first page has a 27-byte header and one byte of segment table, then the packet's type byte
  // at 28, so the name starts at 29. The sample rate follows at 40 to 43.
  notVorbis[29] = 'X';  // "vorbis" of the identification packet
  std::string noRate = music;
  for (size_t at = 40; at < 44; ++at) noRate[at] = '\0';
  const std::string headersOnly = music.substr(0, 4000);
  // Head and tail are given separately so that a bad piece can be paired with a good one, which
  // pins the refusal on the bad one.
  const struct {
    const char* what;
    std::string head, tail;
  } cases[] = {
      {"empty", "", ""},
      {"a WAV file", audio_fixture::MakeWav(0.1), audio_fixture::MakeWav(0.1)},
      {"cut inside the first page", music.substr(0, 40), music.substr(music.size() - 4000)},
      {"not Vorbis", notVorbis, music},
      {"no sample rate", noRate, music},
      {"no audio page", headersOnly, headersOnly.substr(0, 100)},
      {"garbage at the end", music, std::string(5000, 'O')},
  };
  for (const auto& c : cases) EXPECT_FALSE(OggInfo::Parse(c.head, c.tail)) << c.what;
}

}  // namespace
}  // namespace engine
