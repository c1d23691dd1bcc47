#include "profile/StoredValue.h"

#include <iostream>

#include "persistence/EncryptHelper.h"
#include "platform/io/Files.h"

void StoredValue::ReportAndSetAside(std::string_view key, const char* why) {
  std::cerr << "saved value \"" << key << "\" could not be read (" << why
            << "); it starts again from its first-run value\n";
  auto path = EncryptHelper::PathOf(key);
  if (!engine::Files::Exists(path)) return;
  auto aside = path;
  aside += ".damaged";
  try {
    engine::Files::Rename(path, aside);
    std::cerr << "saved value: the unreadable file is kept as \"" << aside.filename().string() << "\"\n";
  } catch (const std::exception& e) {
    std::cerr << "saved value: " << e.what() << '\n';
  }
}
