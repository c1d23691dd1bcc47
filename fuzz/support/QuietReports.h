#pragma once
#include <iostream>

// The game reports every repair of a damaged file on std::cerr; at thousands of inputs a second
// that would drown the fuzzer's own output (which, like the sanitizers', bypasses std::cerr).
inline void SilenceGameReports() { std::cerr.rdbuf(nullptr); }
