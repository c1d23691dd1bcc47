/*
 * Reports a saved value that failed to load, moves its file aside, and tells a returning player
 * from a new one.
 */
#include "profile/StoredValue.h"

#include <iostream>

#include "persistence/EncryptHelper.h"
#include "platform/io/Files.h"
#include "platform/io/PreferenceStore.h"

void StoredValue::ReportAndSetAside(std::string_view key, const char* why) {
  std::cerr << "saved value \"" << key << "\" could not be read (" << why << "); it starts again from its first-run value";
  auto path = EncryptHelper::PathOf(key);
  // Read also comes here for a missing file; there is nothing to move then, and the line ends
  // after the reason.
  if (engine::Files::Exists(path)) {
    auto aside = path;
    aside += ".damaged";
    try {
      engine::Files::Rename(path, aside);
      std::cerr << ", the unreadable file kept as \"" << aside.filename().string() << "\"";
    } catch (const std::exception& e) {
      std::cerr << " (" << e.what() << ")";
    }
  }
  std::cerr << '\n';
}

bool StoredValue::Returning(engine::PreferenceStore& preferences, const std::string& marker,
                            std::span<const char* const> valueKeys, std::string_view owner) {
  // The marker alone is enough, even with no value file on disk.
  if (preferences.HasKey(marker)) return true;
  for (const char* valueKey : valueKeys) {
    if (engine::Files::Exists(EncryptHelper::PathOf(valueKey))) {
      std::cerr << owner << ": the first-run marker is missing but saved values exist; loading them\n";
      preferences.SetInt(marker, 0);
      // The first file found settles it, so the message and the marker are written once.
      return true;
    }
  }
  return false;
}
