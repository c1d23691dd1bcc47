#pragma once
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/FileError.h"

namespace engine {
class PreferenceStore;
}

// Reading back the saved values of one owner (the profile, the sound switches) for a returning
// player. A value whose file is there but cannot be used (unreadable, oversized, not the
// expected kind, out of its range) is reported on stderr in one line and its file is moved
// aside as "<key>.damaged", so whatever was in it stays on disk for a rescue. Values with no file
// at all are what a first start killed before its last save leaves: they are named together in
// one line when the reading ends. Either way the caller then stores the first-run value. Values
// that read fine are never touched.
class SavedValues {
 public:
  // `owner` names the reader in messages ("profile").
  explicit SavedValues(std::string owner) : owner_(std::move(owner)) {}
  // The one line about the values that had no file, if any had none.
  ~SavedValues();
  SavedValues(const SavedValues&) = delete;
  SavedValues& operator=(const SavedValues&) = delete;

  template <class Load>
  auto Read(std::string_view key, Load load) -> std::optional<decltype(load())> {
    try {
      return load();
    } catch (const engine::FileError& e) {
      if (e.kind() != engine::FileError::Kind::NotFound) ReportAndSetAside(key, e.what());
      else missing_.emplace_back(key);
    } catch (const std::exception& e) {
      ReportAndSetAside(key, e.what());
    }
    return std::nullopt;
  }

  // Whether this is a returning player: some of `valueKeys` have files. The first-run `marker`
  // may have been lost with the preferences (deleted, damaged): it is put back then
  // (PreferenceStore::Restore), so a lost preference file never starts a player over. A marker
  // with no value file beside it is a first start that stopped before its saves: not returning.
  static bool Returning(engine::PreferenceStore& preferences, const std::string& marker,
                        std::span<const char* const> valueKeys);

 private:
  void ReportAndSetAside(std::string_view key, const char* why) const;

  std::string owner_;
  std::vector<std::string> missing_;
};
