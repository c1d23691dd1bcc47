/*
 * Plays small text scripts against a headless application running the demo scene and checks the
 * exit code each one ends with. Every test gets its own application, data folder and scene, so
 * nothing carries over from one test to the next. A script goes to disk first and is then read
 * back by the runner, so the tests cover reading and parsing as well as playing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ContentPaths.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptRunner.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"
#include "builders/DemoScene.h"
#include "support/TemporaryDirectory.h"

namespace {

class DemoScriptTest : public ::testing::Test {
 protected:
  DemoScriptTest() {
    settings.headless = true;
    settings.dataDirectory = dir.path();
    settings.seed = 7;
    // The application is built from these settings, so the content paths go in before it. The
    // scene list likewise has to be set before index 0 can be loaded from it.
    ApplyContentPaths(LocateContent(), settings);
    app = std::make_unique<engine::Application>(settings);
    app->scene().SetSceneList({BuildDemoScene});
    app->scene().LoadSceneNow(0);
  }
  int Run(const std::string& script) {
    const auto file = dir / "walk.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the runner opens it.
    std::ofstream(file) << script;
    return engine::RunScriptFile(*app, file.string());
  }
  int Balls() {
    std::vector<engine::Rigidbody2D*> bodies;
    app->scene().Find("Arena")->GetComponentsInChildren(bodies);
    return static_cast<int>(bodies.size());
  }

  // Declared first so that it is destroyed last: the application goes before the folder it was
  // given.
  testing_support::TemporaryDirectory dir;
  engine::AppSettings settings;
  std::unique_ptr<engine::Application> app;
};

TEST_F(DemoScriptTest, AWalkThroughTheWidgetsPasses) {
  const int before = Balls();
  EXPECT_EQ(Run("frames 2\n"
                "tap DemoUI/dropBtn\n"
                "key space\n"
                "expect-text DemoUI/titleTxt Balls dropped: 2\n"
                "type DemoUI/nameField Ana\n"
                "expect-text DemoUI/titleTxt Hello, Ana!\n"
                "expect-active Arena/Sail\n"
                "wait 0.5\n"
                "wait-real 0.25\n"
                "screenshot " + (dir / "step.png").string() + "\n"),
            0);
  // Compared with the count taken beforehand, since Arena may hold other bodies. The button tap
  // and the space key account for one ball each.
  EXPECT_EQ(Balls(), before + 2);
  EXPECT_TRUE(std::filesystem::exists(dir / "step.png"));
}

TEST_F(DemoScriptTest, AFailedCheckEndsWithExitCodeThree) {
  EXPECT_EQ(Run("expect-text DemoUI/titleTxt Something else\n"), 3);
  EXPECT_EQ(Run("tap DemoUI/Nowhere\n"), 3);
  EXPECT_EQ(Run("expect-active Arena/Nothing\n"), 3);
}

TEST_F(DemoScriptTest, AnUnreadableScriptEndsWithExitCodeTwo) {
  EXPECT_EQ(Run("fly away\n"), 2);
  EXPECT_EQ(engine::RunScriptFile(*app, (dir / "missing.txt").string()), 2);
}

}  // namespace
