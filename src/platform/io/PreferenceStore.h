#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/io/Json.h"

namespace engine {

class SaveBatch;

// A few named integers and texts (first-run markers, the ad service's entries) kept in one
// small file. Every change queues the whole file in the save batch, which writes it atomically
// once the frame is over; reads answer from memory at once. A damaged or unwritable file is
// reported on stderr (one line) and never stops the game: a damaged file (not JSON, larger or
// deeper than a preference file can be, or not a file at all) is set aside as
// "<file>.damaged" and the store starts empty; a failed write keeps the value for this run.
// Entries that are neither whole numbers nor texts are nobody's: they are left out on loading,
// so no rewrite carries them on.
class PreferenceStore {
 public:
  // Reads the file if it exists; changes go to `saves`, which must outlive the store.
  PreferenceStore(std::filesystem::path file, SaveBatch& saves);
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // The usual place: "preferences.json" in Files::DataDirectory().
  static std::filesystem::path DefaultFile();

  bool HasKey(std::string_view key) const;
  // `fallback` when the key is missing or holds something else.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  // Puts back, as SetInt stores it, an entry that was lost with the file (deleted, or damaged
  // and set aside) and that its owner knows from elsewhere. The loss is told on stderr once,
  // at the first entry put back, unless the damaged file was told already.
  void Restore(std::string_view key, int value);
  // Whether entries were put back in this run: the file had been lost.
  bool restored() const { return restored_; }

  const std::filesystem::path& file() const { return file_; }

  // Far above what the game stores (a handful of short entries), far below what could hurt.
  static constexpr JsonLimits limits{64 << 10, 4};

 private:
  void Load();
  void SetAside(const std::string& why);
  void Save() const;

  std::filesystem::path file_;
  SaveBatch& saves_;
  Json values_ = Json::object();
  bool restored_ = false;
  bool lossTold_ = false;
};

}  // namespace engine
