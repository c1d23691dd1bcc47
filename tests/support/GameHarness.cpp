/*
 * Boots the real game inside a test and owns both the application and the player object that acts
 * on it. The constructor settles the video driver and the folders once, then Boot launches from
 * them; Restart repeats only the launch. Stored values are read from the profile's files, while
 * text and activity come from the running game.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "GameLauncher.h"
#include "persistence/EncryptHelper.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/io/Files.h"

namespace testing_support {

GameHarness::GameHarness(HarnessOptions options) : options_(std::move(options)) {
  // Asked for by name, the dummy driver gives a real window; the environment is the app's way in.
  if (options_.windowed) setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (options_.dataDirectory.empty()) {
    ownData_ = std::make_unique<TemporaryDirectory>();
    data_ = ownData_->path();
  } else {
    data_ = options_.dataDirectory;
  }
  if (options_.configDirectory.empty()) {
    ownConfig_ = std::make_unique<TemporaryDirectory>();
    // Written back into the options, so each later Boot gets the same config folder.
    options_.configDirectory = ownConfig_->path();
  }
  Boot();
}

GameHarness::~GameHarness() {
  // The player was built on *app_, so it goes first. Temporary folders are members, removed only
  // after this body has closed the game.
  player_.reset();
  app_.reset();
  engine::Files::SetDataDirectory({});
  if (options_.windowed) unsetenv("SDL_VIDEODRIVER");
}

void GameHarness::Boot() {
  CommandLine commandLine;
  commandLine.app.headless = !options_.windowed;
  commandLine.app.fixedFrameTime = true;
  commandLine.app.configDirectory = options_.configDirectory;
  commandLine.app.seed = options_.seed;
  commandLine.app.dataDirectory = data_;
  commandLine.app.developmentPlatform = options_.developmentPlatform;
  commandLine.engineDemo = options_.engineDemo;
  app_ = BootGame(commandLine);
  player_ = std::make_unique<engine::PlayerActions>(*app_);
}

void GameHarness::Restart(const std::function<void()>& whileClosed) {
  player_.reset();
  app_.reset();
  // The old game is already destroyed here and the next not yet booted, so the new start finds
  // whatever files the callback leaves.
  if (whileClosed) whileClosed();
  Boot();
}

engine::ScriptedAdService& GameHarness::ads() {
  auto* scripted = dynamic_cast<engine::ScriptedAdService*>(&app_->ads());
  // In a windowed game the cast yields null, so this throws.
  if (!scripted) throw std::logic_error("a headless game answers ads through the scripted service");
  return *scripted;
}

bool GameHarness::IsActive(std::string_view path) const {
  const engine::Object* o = Find(path);
  // A path that finds nothing reads as inactive.
  return o && o->activeInHierarchy();
}

std::optional<std::string> GameHarness::Text(std::string_view path) const {
  std::string shown;
  if (!player_->TextOf(path, shown)) return std::nullopt;
  return shown;
}

std::optional<std::string> GameHarness::StoredText(std::string_view key) const {
  const auto file = data_ / std::string(key);
  // The key is the file name: "Coin Key" is looked up as data_ / "Coin Key".
  if (!engine::Files::Exists(file)) return std::nullopt;
  return EncryptHelper::DecryptString(engine::Files::ReadAll(file));
}

std::optional<int> GameHarness::StoredInt(std::string_view key) const {
  const auto file = data_ / std::string(key);
  if (!engine::Files::Exists(file)) return std::nullopt;
  return EncryptHelper::DecryptInt(engine::Files::ReadAll(file));
}

std::filesystem::path GameHarness::Screenshot(const std::string& name) {
  const std::filesystem::path folder = std::filesystem::path(KP_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (name + ".png");
  const engine::PlayerActions::Result written = player_->Screenshot(file.string());
  // A failed write marks the test failed but does not stop it, and the path is still returned.
  EXPECT_TRUE(written) << written;
  return file;
}

}  // namespace testing_support
