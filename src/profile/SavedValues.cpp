/*
 * Reports saved values that did not load and decides whether a player is returning. A damaged file
 * is reported and moved at once, while keys without a file collect in missing_ and are written out
 * when the object is destroyed, so it must outlive the reads it covers.
 */
#include "profile/SavedValues.h"

#include <algorithm>
#include <iostream>

#include "persistence/EncryptHelper.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"

SavedValues::~SavedValues() {
  if (missing_.empty()) return;
  std::cerr << owner_ << ": ";
  if (missing_.size() == 1) {
    std::cerr << "saved value \"" << missing_.front() << "\" had no file; it starts again from its first-run value\n";
    return;
  }
  std::cerr << missing_.size() << " saved values had no file (";
  // Keys a and b print as "a", "b": the comma goes before each key but the first.
  for (size_t i = 0; i < missing_.size(); ++i) std::cerr << (i > 0 ? ", \"" : "\"") << missing_[i] << '"';
  std::cerr << "); they start again from their first-run values\n";
}

void SavedValues::ReportAndSetAside(std::string_view key, const char* why) const {
  std::cerr << owner_ << ": saved value \"" << key << "\" could not be read (" << why
            << "); it starts again from its first-run value";
  auto path = EncryptHelper::PathOf(key);
  if (engine::Files::Exists(path)) {
    auto aside = path;
    aside += ".damaged";
    // A failed rename is caught here and added to the line, so Read still returns nullopt.
    try {
      engine::Files::Rename(path, aside);
      std::cerr << ", the unreadable file kept as \"" << aside.filename().string() << "\"";
    } catch (const std::exception& e) {
      std::cerr << " (" << e.what() << ")";
    }
  }
  std::cerr << '\n';
}

bool SavedValues::Returning(engine::PreferenceStore& preferences, const std::string& marker,
                            std::span<const char* const> valueKeys) {
  const bool saved = std::any_of(valueKeys.begin(), valueKeys.end(),
                                 [](const char* key) { return engine::Files::Exists(EncryptHelper::PathOf(key)); });
  // Restore runs only when the marker is gone, so an existing one keeps its value.
  if (saved && !preferences.HasKey(marker)) preferences.Restore(marker, 0);
  return saved;
}
