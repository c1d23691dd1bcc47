#pragma once
// The real game booted headless, as ./play does, for tests that walk it the way a player does.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/app/PlayerActions.h"
#include "support/TemporaryDirectory.h"

namespace engine {
class Application;
class Object;
class ScriptedAdService;
}  // namespace engine

namespace testing_support {

struct HarnessOptions {
  uint64_t seed = 11;
  bool developmentPlatform = false;  // --dev
  bool engineDemo = false;           // --demo instead of the game
  // The profile's folder; a fresh temporary one when empty. Reuse one to play a later start.
  std::filesystem::path dataDirectory;
  // A real window under SDL's dummy video driver (no display needed) instead of headless. Its
  // ads are the game's own cards, not the scripted service.
  bool windowed = false;
  // The machine's settings folder (the window's place, pad mappings); a fresh temporary one
  // when empty, so no test reads or writes this machine's own.
  std::filesystem::path configDirectory{};
};

// Boots the game through the launcher ./play uses (headless unless asked for a window, fixed
// frame time, the scripted ad service) on data and config folders of its own, and drives it by
// object path. Every action returns a
// PlayerActions::Result, so a test reads: EXPECT_TRUE(game.Tap("UI/mainMenu/home/twoPlayerBtn")).
// The result prints its reason when it fails.
class GameHarness {
 public:
  explicit GameHarness(HarnessOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  engine::Application& app() { return *app_; }
  engine::ScriptedAdService& ads();
  engine::PlayerActions& player() { return *player_; }
  const std::filesystem::path& dataDirectory() const { return data_; }

  // Closes the game and starts it again on the same data folder: a later start. `whileClosed`
  // runs in between, when it is given (a file of the folder is lost, say).
  void Restart(const std::function<void()>& whileClosed = {});

  engine::PlayerActions::Result Tap(std::string_view path) { return player_->Tap(path); }
  engine::PlayerActions::Result Type(std::string_view path, const std::string& text) { return player_->Type(path, text); }
  engine::PlayerActions::Result WaitFor(std::string_view path, double seconds = 10) { return player_->WaitFor(path, seconds); }
  engine::PlayerActions::Result WaitGame(double seconds) { return player_->WaitGameSeconds(seconds); }
  void WaitReal(double seconds) { player_->WaitRealSeconds(seconds); }
  void Frames(int count) { player_->Frames(count); }
  void Key(engine::KeyCode key) { player_->PressKey(key); }
  void Pad(engine::PadButton button) { player_->PressPad(button); }

  engine::Object* Find(std::string_view path) const { return player_->Find(path); }
  bool IsActive(std::string_view path) const;
  // The text shown at the path, or nothing when there is no text there.
  std::optional<std::string> Text(std::string_view path) const;

  // A profile value as its file holds it now (unscrambled), or nothing when there is no file.
  std::optional<std::string> StoredText(std::string_view key) const;
  std::optional<int> StoredInt(std::string_view key) const;

  // Writes the frame as it stands to <build folder>/screenshots/<name>.png and returns the path.
  std::filesystem::path Screenshot(const std::string& name);

 private:
  void Boot();

  HarnessOptions options_;
  std::unique_ptr<TemporaryDirectory> ownData_, ownConfig_;
  std::filesystem::path data_;
  std::unique_ptr<engine::Application> app_;
  std::unique_ptr<engine::PlayerActions> player_;
};

}  // namespace testing_support

// Lets EXPECT_TRUE(game.Tap(...)) print why a player action failed.
namespace engine {
inline std::ostream& operator<<(std::ostream& out, const PlayerActions::Result& r) {
  return out << (r.ok ? "ok" : r.message);
}
}  // namespace engine
