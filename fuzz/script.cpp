// Player scripts (--script FILE).
#include <cmath>

#include "support/FuzzInput.h"
#include "platform/app/Script.h"

// Parses the raw input as script text and checks the resulting actions without running them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::ParsedScript script = engine::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size));
  int previousLine = 0;
  for (const engine::ScriptAction& a : script.actions) {
    // Strictly rising from 0: line numbers start at 1 or later, and no line yields two actions.
    FUZZ_CHECK(a.line > previousLine && a.count >= 0);
    FUZZ_CHECK(std::isfinite(a.seconds) && a.seconds >= 0);  // every wait ends
    previousLine = a.line;
  }
  return 0;
}
