#pragma once
#include "CommandLine.h"

// Starts the game as the command line asks: windowed or headless, a script, a simulation.
// Returns the process exit code.
int RunGame(const CommandLine& commandLine);
