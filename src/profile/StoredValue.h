#pragma once
#include <exception>
#include <optional>
#include <string_view>

// Reading back one saved value of a returning player: the profile's and the sound switches.
// A value that cannot be read (missing file, unreadable, not the expected kind, out of its
// range) is reported on stderr and its file is moved aside as "<key>.damaged", so whatever was in it stays on disk for a rescue; the
// caller then stores the value's first-run value. Values that read fine are never touched.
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

 private:
  static void ReportAndSetAside(std::string_view key, const char* why);
};
