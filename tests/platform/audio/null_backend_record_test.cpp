// The recording backend plays for as long as a headless game runs: its record keeps the latest
// requests and stays bounded however many came.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/AudioBackend.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

TEST(NullBackendRecordTest, KeepsTheLatestRequestsAndStaysBounded) {
  Scene scene;
  NullAudioBackend backend(scene.clock(), 4);
  const AudioClip clip("blip", 0, 0);
  constexpr size_t kRequests = 10 * NullAudioBackend::kKeptEvents + 3;
  size_t most = 0;
  for (size_t i = 0; i < kRequests; ++i) {
    backend.SetMusicVolume(static_cast<float>(i));
    most = std::max(most, backend.events().size());
  }
  EXPECT_EQ(most, 2 * NullAudioBackend::kKeptEvents);
  ASSERT_GE(backend.events().size(), NullAudioBackend::kKeptEvents);
  EXPECT_EQ(backend.events().back().volume, static_cast<float>(kRequests - 1)) << "the latest is kept";
  const size_t kept = backend.events().size();
  EXPECT_EQ(backend.events().front().volume, static_cast<float>(kRequests - kept)) << "in order, none skipped";

  backend.Start(clip, VoiceSettings{});
  EXPECT_EQ(backend.events().back().kind, AudioEvent::Kind::Play) << "plays are recorded the same way";
}

}  // namespace
}  // namespace engine
