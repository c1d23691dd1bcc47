#pragma once
#include <cstdint>

// The tabs of the character shop; each lists the characters sold for the Cost of the same value.
enum class ChangeCharacterField : int32_t { Coin = 0, Diamond = 1, Video = 2 };
