// The catalogs and profile.json: the first byte picks the file.
#include <string>
#include <vector>

#include "support/FuzzInput.h"
#include "builders/Catalogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> files = CatalogFileNames();
  files.push_back("profile.json");
  const FuzzInput input = FuzzInput::Split(data, size, files.size());
  try {
    const engine::ContentReader reader(files[input.choice], input.text);
    if (files[input.choice] == "profile.json") {
      const ProfileSettings settings = ReadProfileSettings(reader);
      FUZZ_CHECK(EncryptHelper::IsKey(settings.scramblingKey) && settings.uiKey != settings.gameManagerKey);
    } else {
      GameCatalogs catalogs;
      ReadCatalogFile(reader, catalogs);
      for (size_t i = 0; i < catalogs.characterData.characterData.size(); ++i)
        FUZZ_CHECK(catalogs.characterData.characterData[i].id == static_cast<int>(i));
    }
  } catch (const engine::ContentError&) {
    // Refused with its file, path and rule: what a broken file must do.
  }
  return 0;
}
