#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "persistence/EncryptHelper.h"
#include "platform/io/Files.h"
#include "support/TemporaryDirectory.h"

// A fresh data directory and a known scrambling key for each test.
class PersistenceFixture : public ::testing::Test {
 protected:
  static constexpr const char* testKey = "abcdef";

  PersistenceFixture() {
    engine::Files::SetDataDirectory(dir.path());
    EncryptHelper::SetKey(testKey);
  }
  ~PersistenceFixture() override {
    engine::Files::SetDataDirectory({});
    EncryptHelper::SetKey(EncryptHelper::defaultKey);
  }

  std::string FileBytes(std::string_view key) const {
    return engine::Files::ReadAll(engine::Files::Join(dir.path(), key));
  }
  void WriteFileBytes(std::string_view key, std::string_view bytes) const {
    engine::Files::WriteAtomic(engine::Files::Join(dir.path(), key), bytes);
  }
  // XOR with "abcdef", for vectors too long to write out byte by byte.
  static std::string Scrambled(std::string_view plain) {
    std::string out(plain);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ testKey[i % 6]);
    return out;
  }

  testing_support::TemporaryDirectory dir;
};
