/*
 * Reads the window title and the house ad texts from one content file, refusing names it does not
 * know, and copies them into the engine's settings.
 */
#include "AppTexts.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/app/AppSettings.h"

AppTexts AppTexts::Read(const engine::ContentReader& file) {
  const engine::ContentNode root = file.root();
  root.AllowOnly({"windowTitle", "houseAds"});
  AppTexts texts;
  texts.windowTitle = root.Member("windowTitle").NonEmptyText();
  const engine::ContentNode ads = root.Member("houseAds");
  engine::HouseAdTexts& t = texts.houseAds;
  // One table drives both the reading and the check for unknown names, so a new text needs only a
  // row here. The pointers lead into the local texts, which outlives the table's use.
  const std::pair<const char*, std::string*> fields[] = {
      {"interstitialTitle", &t.interstitialTitle}, {"interstitialBody", &t.interstitialBody},
      {"close", &t.close}, {"rewardedTitle", &t.rewardedTitle}, {"rewardCountdown", &t.rewardCountdown},
      {"skip", &t.skip}, {"banner", &t.banner}, {"ratingNotice", &t.ratingNotice}, {"shareLine", &t.shareLine},
      {"sharedNotice", &t.sharedNotice}, {"shareFailedNotice", &t.shareFailedNotice}};
  for (const auto& [name, field] : fields) *field = ads.Member(name).NonEmptyText();
  // The reverse pass: a misspelt extra name, such as "baner" beside "banner", is reported at its
  // own path.
  for (const auto& member : ads.Members()) {
    const std::string& name = member.first;
    if (std::none_of(std::begin(fields), std::end(fields), [&](const auto& f) { return name == f.first; }))
      member.second.Fail("is not a known setting here");
  }
  return texts;
}

AppTexts AppTexts::Load(const std::filesystem::path& file) { return Read(engine::ContentReader(file)); }

void AppTexts::ApplyTo(engine::AppSettings& settings) const {
  settings.windowTitle = windowTitle;
  settings.houseAdTexts = houseAds;
}
