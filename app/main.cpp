/*
 * Turns the arguments into the usage text, an error exit or a game run.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "GameLauncher.h"
#include "StartReport.h"

int main(int argc, char** argv) {
  start_report::Begin();
  const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  // Checked first: with an error set as well, it still exits 0.
  if (cl.help) {
    std::fputs(CommandLineUsage(), stdout);
    return 0;
  }
  if (!cl.error.empty()) {
    std::fprintf(stderr, "kickpals: %s\n%s", cl.error.c_str(), CommandLineUsage());
    return 2;
  }
  return RunGame(cl);
}
