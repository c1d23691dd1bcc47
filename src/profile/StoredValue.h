#pragma once
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

// Reading back one saved value of a returning player: the profile's and the sound switches.
// A value that cannot be read (missing file, unreadable, oversized, not the expected kind, out
// of its range) is reported on stderr in one line and its file is moved aside as
// "<key>.damaged", so whatever was in it stays on disk for a rescue; the caller then stores the
// value's first-run value. Values that read fine are never touched.
class StoredValue {
 public:
  template <class Load>
  static auto Read(std::string_view key, Load load) -> std::optional<decltype(load())> {
    try {
      return load();
    } catch (const std::exception& e) {
      ReportAndSetAside(key, e.what());
      return std::nullopt;
    }
  }

  // Whether this is a returning player: the first-run `marker` is in the preferences, or it was
  // lost with them (damaged, deleted) while value files of `valueKeys` are still on disk. Then
  // the marker is written again, with one line on stderr naming `owner`, so a lost preference
  // file never starts a player over and overwrites what they had.
  static bool Returning(engine::PreferenceStore& preferences, const std::string& marker,
                        std::span<const char* const> valueKeys, std::string_view owner);

 private:
  static void ReportAndSetAside(std::string_view key, const char* why);
};
