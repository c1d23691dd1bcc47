#pragma once
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/app/AppSettings.h"

// Where the game's files lie: the content (catalogs and tuning in data/, art/, screens/) and
// what the build made from its sources (the sounds in sound/).
struct ContentFolders {
  std::filesystem::path content;
  std::filesystem::path generated;
  std::filesystem::path data() const { return content / "data"; }
};

// There is no usable content where the game looked; what() is the one line the player sees.
class ContentNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The places to look, in order. The folder asked for (--content-dir) is the only one when it is
// given: a player who names a folder means that one. Otherwise the content installed beside
// the executable (bin/../share/kickpals), then, in a development build, the source tree with
// the build's generated assets. Installed content keeps its generated assets in generated/.
std::vector<ContentFolders> ContentSearchOrder(const std::filesystem::path& asked,
                                               const std::filesystem::path& executableFolder);

// The first place in `order` that exists. It must hold every folder the game reads; otherwise
// ContentNotFound names it and what it lacks. When none exists, it names every place it tried.
ContentFolders FindContentFolders(const std::vector<ContentFolders>& order);

// The content for this run: the folder asked for, or the first one found from the running executable.
ContentFolders LocateContent(const std::filesystem::path& asked = {});

// Points the app at the art, sounds and screen files of `folders`.
void ApplyContentPaths(const ContentFolders& folders, engine::AppSettings& settings);
