// Where in the frame the application writes what the frame saved, and that closing it loses
// nothing.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/PreferenceStore.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/ScreenLayer.h"
#include "support/TemporaryDirectory.h"

namespace engine {
namespace {

// Game code saving in the middle of the frame, as a result screen's reward does.
class CountsItsFrames : public Component {
 public:
  void Update() override { scene().RequireService<PreferenceStore>().SetInt("frames", ++frames_); }

 private:
  int frames_ = 0;
};

// What the preference file holds on disk at the moment the frame is drawn.
class ReadsTheDiskWhenDrawn : public ScreenLayer {
 public:
  explicit ReadsTheDiskWhenDrawn(std::filesystem::path file) : file_(std::move(file)) {}
  void DrawScreen(Renderer&) override { seen = Files::Exists(file_) ? ParseJson(Files::ReadAll(file_)) : Json(); }
  Json seen;

 private:
  std::filesystem::path file_;
};

class ApplicationSavesTest : public ::testing::Test {
 protected:
  ApplicationSavesTest() {
    AppSettings settings;
    settings.headless = true;
    settings.dataDirectory = dir.path();
    app = std::make_unique<Application>(settings);
  }
  ~ApplicationSavesTest() override { Files::SetDataDirectory({}); }

  std::filesystem::path file() const { return dir / "preferences.json"; }

  testing_support::TemporaryDirectory dir;
  std::unique_ptr<Application> app;
};

TEST_F(ApplicationSavesTest, WhatAFrameSavedIsOnDiskWhenThatFrameIsDrawn) {
  app->scene().CreateObject("counter").AddComponent<CountsItsFrames>();
  ReadsTheDiskWhenDrawn disk(file());
  app->render().AddScreenLayer(&disk);
  for (int frame = 1; frame <= 3; ++frame) {
    app->render().RequestScreenshot((dir / "frame.png").string());  // headless frames draw only for a picture
    app->RunFrame();
    EXPECT_EQ(disk.seen, Json({{"frames", frame}}));
  }
  app->render().RemoveScreenLayer(&disk);
}

TEST_F(ApplicationSavesTest, ClosingTheApplicationWritesWhatIsStillQueued) {
  app->RunFrame();
  app->preferences().SetInt("after the last frame", 1);
  EXPECT_FALSE(Files::Exists(file()));
  app.reset();
  EXPECT_EQ(ParseJson(Files::ReadAll(file())), Json({{"after the last frame", 1}}));
}

}  // namespace
}  // namespace engine
