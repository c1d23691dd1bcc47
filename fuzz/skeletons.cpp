// A skeleton file as a screen node names it: read through the screen library, then each of its
// animations played on a track of its own, once or looping, for a few seconds. Whatever the
// text, the build makes a player or throws a ContentError, and playing it never fails.
#include <filesystem>
#include <string>
#include <string_view>

#include "support/FuzzInput.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/io/Files.h"
#include "platform/io/TemporaryDirectory.h"
#include "platform/ui/ScreenLibrary.h"
#include "platform/ui/SkeletonAnimation.h"

namespace {

// A screen folder with one node naming skeletons/fuzz.json.
const engine::TemporaryDirectory& Folder() {
  static const engine::TemporaryDirectory folder;
  static const bool made = [] {
    std::filesystem::create_directories(folder / "skeletons");
    engine::Files::WriteAtomic(folder / "piece.json",
                               R"({"root": {"name": "piece", "rect": {"size": [0, 0]}, "skeleton": "skeletons/fuzz.json"}})");
    return true;
  }();
  (void)made;
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::TemporaryDirectory& folder = Folder();
  engine::Files::WriteAtomic(folder / "skeletons" / "fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
  engine::Scene scene;
  try {
    engine::ui::ScreenLibrary library(scene, folder.path());
    engine::Object& piece = library.Build("piece.json");
    auto* skeleton = piece.GetComponent<engine::ui::SkeletonAnimation>();
    FUZZ_CHECK(skeleton && skeleton->data());
    int track = 0;
    for (const engine::anim::SkeletonAnimationData& animation : skeleton->data()->animations) {
      FUZZ_CHECK(skeleton->SetAnimation(track % 4, animation.name, track % 2 == 0));
      ++track;
    }
    for (int frame = 0; frame < 90; ++frame) scene.RunFrame(1.0 / 30);
  } catch (const engine::ContentError&) {
    // Refused with the file and the rule: what a broken skeleton must do.
  }
  return 0;
}
