#pragma once
#include <cstdint>

// What pays for a character, and so which shop tab lists it.
enum class Cost : int32_t { Coin = 0, Diamond = 1, Video = 2 };
