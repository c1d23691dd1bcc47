/*
 * Tells which of two currencies a reward pays, as a fixed 32-bit value.
 */
#pragma once
#include <cstdint>

enum class RewardType : int32_t { Coin = 0, Diamond = 1 };
