#pragma once
#include <string>

namespace engine {

class Application;

// Plays a player script (see Script.h) on the app. Exit codes: 0 when every action worked,
// 2 when the file cannot be read (it is not a file, or longer than 4 MB) or parsed, 3 when an
// action or a check fails; each failure is reported on stderr with the file and line.
int RunScriptFile(Application& app, const std::string& file);

}  // namespace engine
