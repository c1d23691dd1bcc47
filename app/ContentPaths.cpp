/*
 * Finds the folders the game reads its content from and hands them to the engine's settings.
 * LocateContent builds the list of candidates, then takes the first whose content folder exists
 * and checks that it is complete. Failure is a ContentNotFound whose message names the folders
 * concerned.
 */
#include "ContentPaths.h"

#include <string>

#include "platform/app/MachineFolders.h"

namespace fs = std::filesystem;

namespace {

// The error_code overload reports trouble as false instead of throwing; a plain file of that name
// is false too.
bool Exists(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder, error);
}

// The installed content's generated assets sit in it; a folder without them (a modder's copy
// of the source tree) takes the development build's.
fs::path GeneratedFor(const fs::path& content) {
#ifdef KP_DEVELOPMENT_GENERATED_DIR
  if (!Exists(content / "generated")) return KP_DEVELOPMENT_GENERATED_DIR;
#endif
  return content / "generated";
}

std::string Quoted(const fs::path& folder) { return "'" + folder.string() + "'"; }

}  // namespace

std::vector<ContentFolders> ContentSearchOrder(const fs::path& asked, const fs::path& executableFolder) {
  if (!asked.empty()) return {{asked, GeneratedFor(asked)}};
  std::vector<ContentFolders> order;
  // Without this test an empty folder would make the installed path relative to the working
  // directory.
  if (!executableFolder.empty()) {
    // Resolves the ".." steps in the text alone, without touching the disk, so messages show a
    // short path.
    const fs::path installed = (executableFolder / KP_INSTALLED_CONTENT).lexically_normal();
    order.push_back({installed, installed / "generated"});
  }
#ifdef KP_DEVELOPMENT_CONTENT_DIR
  order.push_back({KP_DEVELOPMENT_CONTENT_DIR, KP_DEVELOPMENT_GENERATED_DIR});
#endif
  return order;
}

ContentFolders FindContentFolders(const std::vector<ContentFolders>& order) {
  for (const ContentFolders& place : order) {
    // Only a missing content folder moves the search on. One that exists but lacks a needed folder
    // throws below, so a broken installation is not hidden by a later candidate.
    if (!Exists(place.content)) continue;
    for (const fs::path& needed : {place.data(), place.content / "art", place.content / "screens", place.generated / "sound"})
      if (!Exists(needed))
        throw ContentNotFound("the game content in " + Quoted(place.content) + " is incomplete: there is no folder " +
                              Quoted(needed));
    return place;
  }
  std::string looked;
  // Two missing places read "there is no folder 'a' nor 'b'"; an empty order leaves the text empty
  // and gets its own message.
  for (size_t i = 0; i < order.size(); ++i) looked += (i == 0 ? "there is no folder " : " nor ") + Quoted(order[i].content);
  throw ContentNotFound("cannot find the game content: " + (looked.empty() ? "the game cannot tell where it is installed" : looked));
}

ContentFolders LocateContent(const fs::path& asked) {
  return FindContentFolders(ContentSearchOrder(asked, engine::ExecutableFolder()));
}

void ApplyContentPaths(const ContentFolders& folders, engine::AppSettings& settings) {
  settings.artDirectory = folders.content / "art";
  settings.rasterizedArtDirectory = folders.generated / "art";
  settings.soundDirectory = folders.generated / "sound";
  settings.screenDirectory = folders.content / "screens";
}
