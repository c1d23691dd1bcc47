/*
 * Loads the game's app.json through AppTexts and checks that the window title and the house ad
 * texts arrive in AppSettings. Damaged copies are then read from memory, and the error has to name
 * the file and the text concerned.
 */
#include "builders/AppTexts.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/app/AppSettings.h"
#include "platform/io/Json.h"

namespace {

const std::string appFile = std::string(KP_CONTENT_DIR) + "/data/app.json";

TEST(AppTexts, TheGameNamesItsWindowAndSaysEveryHouseAdText) {
  const AppTexts texts = AppTexts::Load(appFile);
  engine::AppSettings settings;
  texts.ApplyTo(settings);
  EXPECT_EQ(settings.windowTitle, "Kick Pals");
  const engine::HouseAdTexts& ads = settings.houseAdTexts;
  // A list of pointers, so no text is copied; a text added to HouseAdTexts is checked only once it
  // is listed here as well.
  for (const std::string* text : {&ads.interstitialTitle, &ads.interstitialBody, &ads.close, &ads.rewardedTitle,
                                  &ads.rewardCountdown, &ads.skip, &ads.banner, &ads.ratingNotice, &ads.shareLine,
                                  &ads.sharedNotice, &ads.shareFailedNotice})
    EXPECT_FALSE(text->empty());
}

TEST(AppTexts, ABrokenFileNamesTheTextAndTheRule) {
  // Dumped and parsed again to get a plain value that the cases can copy and change.
  const engine::Json game = engine::Json::parse(engine::ContentReader(appFile).root().json().dump());
  // The misspelt name is added beside the right one, so that case fails for an unknown key and not
  // for a missing text.
  const struct {
    const char* what;
    std::function<void(engine::Json&)> damage;
    std::string message;
  } cases[] = {
      {"no title", [](engine::Json& j) { j.erase("windowTitle"); }, "windowTitle"},
      {"an empty text", [](engine::Json& j) { j["houseAds"]["skip"] = ""; }, "houseAds.skip"},
      {"a number for a text", [](engine::Json& j) { j["houseAds"]["banner"] = 3; }, "houseAds.banner"},
      {"a misspelt text", [](engine::Json& j) { j["houseAds"]["bannner"] = "x"; }, "houseAds.bannner"},
  };
  for (const auto& c : cases) {
    engine::Json broken = game;
    c.damage(broken);
    try {
      // The name passed with the text takes the place of a path, so messages start with app.json
      // although no file is written.
      AppTexts::Read(engine::ContentReader("app.json", broken.dump()));
      ADD_FAILURE() << c.what << " was read";
    } catch (const engine::ContentError& e) {
      const std::string said = e.what();
      EXPECT_EQ(said.rfind("app.json", 0), 0u) << c.what << ": " << said;
      EXPECT_NE(said.find(c.message), std::string::npos) << c.what << ": " << said;
    }
  }
}

}  // namespace
