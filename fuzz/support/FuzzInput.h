#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// A fuzz input whose first byte picks one of `choices` (a file of the loader, a saved value)
// and whose rest is that file's text, so one target covers every file its loader reads.
struct FuzzInput {
  size_t choice = 0;
  std::string_view text;

  static FuzzInput Split(const uint8_t* data, size_t size, size_t choices) {
    if (size == 0) return {};
    return {data[0] % choices, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
  }
};

// A broken rule of the game found by the fuzzer: abort, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                   \
  do {                                                                          \
    if (!(condition)) {                                                         \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                             \
    }                                                                           \
  } while (0)
