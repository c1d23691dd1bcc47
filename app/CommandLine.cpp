/*
 * Turns the argument list into a CommandLine value. ParseCommandLine walks the arguments once,
 * left to right, and stops at the first one it cannot accept; the combinations of options are
 * checked only when that walk met no error. Bad input is reported through the error text alone, so
 * a caller must look at it before using the other fields, which may already be partly filled in.
 */
#include "CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>

namespace {

// What --mode names, one row a mode.
struct ModeName {
  const char* name;
  SimulationMode mode;
};
// Both the lookup for --mode and the list in its error message read this table, so a new row
// reaches both.
constexpr ModeName kSimulationModes[] = {
    {"two-player", SimulationMode::TwoPlayer},
    {"rumble", SimulationMode::Rumble},
    {"one-for-all", SimulationMode::OneForAll},
};

// The separator goes in front of each name but the first, giving "two-player, rumble,
// one-for-all".
std::string ModeNames() {
  std::string names;
  for (const ModeName& m : kSimulationModes) names += (names.empty() ? "" : ", ") + std::string(m.name);
  return names;
}

// The whole text has to be the number: "12x" stops at the x and fails, as do an empty text, a
// leading space and a value too large for T. On "12x" `out` has already become 12, so it counts
// only when the result is true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

const char* CommandLineUsage() {
  return "usage: kickpals [--headless] [--frames N] [--screenshot PATH] [--script FILE]\n"
         "                [--data-dir DIR] [--content-dir DIR] [--dev] [--seed N] [--simulate N [--mode M]]\n"
         "                [--demo]\n"
         "  --frames N stops after N frames; a script sets its own length (its frames and wait\n"
         "  actions), so --frames and --script do not go together. --simulate plays N two-player\n"
         "  rallies on its own (no --script, no --demo); --mode rumble plays N rumbles and\n"
         "  --mode one-for-all N floors instead.\n"
         "  --content-dir reads the game's catalogs, art and screens from DIR instead of the\n"
         "  installed ones. --offline plays as if the device had no network.\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool modeGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the option and moves i onto it, so the loop does not read it again
    // as an option. `a` still refers to the option itself, which the messages rely on.
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        cl.error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    auto folder = [&](std::filesystem::path& out) {
      const std::string* v = value("a folder");
      if (!v) return;
      // ContentSearchOrder takes an empty path as no folder asked for, so without this error
      // --content-dir "" would quietly use the installed content.
      if (v->empty()) cl.error = a + " needs a folder, not an empty name";
      out = *v;
    };
    if (a == "--headless") {
      cl.app.headless = true;
    } else if (a == "--demo") {
      cl.engineDemo = true;
    } else if (a == "--dev") {
      cl.app.developmentPlatform = true;
    } else if (a == "--offline") {
      cl.app.offline = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--frames") {
      const std::string* v = value("a frame count");
      // This leaves the argument loop; value() has already set the error.
      if (!v) break;
      if (!ParseNumber(*v, cl.app.maxFrames) || cl.app.maxFrames < 0) cl.error = "--frames needs a frame count";
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      if (!v) break;
      // Parsed into a local first, so a bad number leaves the seed unset. The type is unsigned, so
      // "-1" is refused too.
      uint64_t seed = 0;
      if (ParseNumber(*v, seed)) cl.app.seed = seed;
      else cl.error = "--seed needs a number";
    } else if (a == "--simulate") {
      const std::string* v = value("a rally count");
      if (!v) break;
      if (!ParseNumber(*v, cl.simulateRallies) || cl.simulateRallies <= 0) cl.error = "--simulate needs a rally count";
    } else if (a == "--mode") {
      const std::string* v = value("a mode");
      if (!v) break;
      const auto* known = std::find_if(std::begin(kSimulationModes), std::end(kSimulationModes),
                                       [v](const ModeName& m) { return *v == m.name; });
      if (known == std::end(kSimulationModes))
        cl.error = "--mode needs one of " + ModeNames() + ", not \"" + *v + "\"";
      else
        cl.simulateMode = known->mode;
      // The default mode is a valid choice as well, so simulateMode alone cannot tell whether
      // --mode was given.
      modeGiven = true;
    } else if (a == "--screenshot") {
      if (const std::string* v = value("a file")) cl.app.finalScreenshot = *v;
    } else if (a == "--script") {
      if (const std::string* v = value("a file")) cl.script = *v;
      cl.app.fixedFrameTime = true;
    } else if (a == "--content-dir") {
      folder(cl.contentDirectory);
    } else if (a == "--data-dir") {
      folder(cl.app.dataDirectory);
    } else {
      cl.error = "unknown argument: " + a;
    }
    if (!cl.error.empty()) break;
  }
  if (!cl.error.empty()) return cl;
  // Zero counts as given: --frames 0 takes part in the checks below.
  const bool framesGiven = cl.app.maxFrames >= 0;
  if (!cl.app.finalScreenshot.empty() && !framesGiven && cl.script.empty())
    cl.error = "--screenshot needs --frames N (or a script)";
  else if (framesGiven && !cl.script.empty())
    cl.error = "--frames does not go with --script: the script sets its own length (frames N, wait S)";
  else if (cl.simulateRallies > 0 && (!cl.script.empty() || cl.engineDemo))
    cl.error = std::string("--simulate plays rallies on its own: it does not go with ") + (cl.engineDemo ? "--demo" : "--script");
  else if (modeGiven && cl.simulateRallies == 0)
    cl.error = "--mode says what --simulate plays: it needs --simulate N";
  return cl;
}
