/*
 * Reads a player script in full, parses it in full, then performs its actions one at a time on the
 * app through a single PlayerActions object. Since parsing ends before the first action, a script
 * with a syntax error presses nothing. Actions run in file order and the first failure ends the
 * run, so an action can rely on those before it having worked.
 */
#include "platform/app/ScriptRunner.h"

#include <cstdio>

#include "platform/app/Application.h"
#include "platform/app/PlayerActions.h"
#include "platform/app/Script.h"
#include "platform/io/FileError.h"
#include "platform/io/Files.h"
#include "platform/io/PrintableText.h"

namespace engine {

namespace {

// Far more than any walk is written by hand; a longer file is not a script.
constexpr size_t kLongestScript = 4 << 20;

PlayerActions::Result Perform(PlayerActions& player, const ScriptAction& a) {
  using K = ScriptAction::Kind;
  // Kinds share the fields of ScriptAction: seconds is a length of time for a drag and for the
  // waits, count is a number of frames for Frames. Calls whose outcome is not used return a
  // default Result, which the loop in RunScriptFile takes as success.
  switch (a.kind) {
    case K::Tap: return player.Tap(a.path);
    case K::Drag: return player.Drag(a.path, a.offset, a.seconds);
    case K::Key: player.PressKey(a.key); return {};
    case K::Pad: player.PressPad(a.pad, a.count); return {};
    case K::Type: return player.Type(a.path, a.text);
    case K::Wait: return player.WaitGameSeconds(a.seconds);
    case K::WaitReal: player.WaitRealSeconds(a.seconds); return {};
    case K::WaitFor: return player.WaitFor(a.path, a.seconds);
    case K::Frames: player.Frames(a.count); return {};
    // The size travels in offset, and the casts cut off any fraction: 1280.5 becomes 1280.
    case K::Resize: return player.Resize(int(a.offset.x), int(a.offset.y));
    case K::Ads: return player.DecideNextRewardedVideo(a.watched);
    case K::Screenshot: return player.Screenshot(a.path);
    case K::ExpectActive: return player.ExpectActive(a.path);
    case K::ExpectInactive: return player.ExpectInactive(a.path);
    case K::ExpectFocus: return player.ExpectFocus(a.path);
    case K::ExpectText: return player.ExpectText(a.path, a.text);
    case K::ExpectSize: return player.ExpectSize(int(a.offset.x), int(a.offset.y));
  }
  return {};
}

}  // namespace

int RunScriptFile(Application& app, const std::string& file) {
  // Only the messages use the printable form; the file is opened by its real name.
  const std::string shown = Printable(file);
  std::string text;
  try {
    text = Files::ReadAll(file, kLongestScript);
  } catch (const FileError& e) {
    std::fprintf(stderr, "script %s: %s\n", shown.c_str(), e.what());
    return 2;
  }
  const ParsedScript script = ParseScript(text);
  if (!script.error.empty()) {
    std::fprintf(stderr, "script %s %s\n", shown.c_str(), script.error.c_str());
    return 2;
  }
  PlayerActions player(app);
  for (const ScriptAction& action : script.actions) {
    if (PlayerActions::Result r = Perform(player, action); !r) {
      std::fprintf(stderr, "script %s line %d: %s\n", shown.c_str(), action.line, r.message.c_str());
      return 3;
    }
  }
  return 0;
}

}  // namespace engine
