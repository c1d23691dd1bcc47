// Screen files. The fuzzed text is a screen file beside copies of the game's own (which it may
// include and whose templates it may use), or, when the first byte says so, the shared
// common.json under the demo's screen. Each is built with the game's and the demo's classes
// registered: whatever the text, the build makes its tree or throws a ContentError, and a tree
// that failed is left hidden, so none of its half-bound screens wakes. A tree that built is
// hidden before it can wake too: the game's screens start their logic only in the game.
#include <filesystem>
#include <fstream>

#include "support/FuzzInput.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/io/TemporaryDirectory.h"
#include "platform/ui/ScreenLibrary.h"
#include "builders/DemoScene.h"
#include "builders/ScreenClasses.h"

namespace {

// A temporary copy of content/screens (with the skeleton files below it) with `file` written
// from the fuzzed text.
class ScreenFolder {
 public:
  explicit ScreenFolder(const char* file) : file_(folder_ / file) {
    std::filesystem::copy(KP_CONTENT_DIR "/screens", folder_.path(), std::filesystem::copy_options::recursive);
  }
  const std::filesystem::path& path() const { return folder_.path(); }
  void Write(std::string_view text) const {
    std::ofstream(file_, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  }

 private:
  engine::TemporaryDirectory folder_;
  std::filesystem::path file_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ScreenFolder ownFile("fuzz.json");
  static const ScreenFolder sharedFile(engine::ui::ScreenLibrary::kSharedFile);
  const FuzzInput input = FuzzInput::Split(data, size, 2);
  const bool shared = input.choice == 1;
  const ScreenFolder& folder = shared ? sharedFile : ownFile;
  folder.Write(input.text);
  engine::Scene scene;
  try {
    engine::ui::ScreenLibrary library(scene, folder.path());
    RegisterScreenClasses(library);
    RegisterDemoScreenClasses(library);
    engine::Object& screens = scene.CreateObject("screens");
    const engine::Scene::BuildScope scope(scene);  // nothing wakes before it closes
    try {
      const engine::Object& root = library.Build(shared ? "demo.json" : "fuzz.json", &screens);
      FUZZ_CHECK(root.parent() == &screens);
      screens.SetActive(false);
    } catch (const engine::ContentError&) {
      // Refused with its file, node and rule: what a broken screen must do.
      for (const engine::Object* made : screens.children()) FUZZ_CHECK(!made->activeSelf());
    }
  } catch (const engine::ContentError&) {
    // common.json refused as the library reads it.
  }
  return 0;
}
