/*
 * Runs coroutines on a component in a real Scene, stepping fixed frames and checking when they
 * resume and what ends them. StartRoutine runs the body at once up to its first co_await; after
 * that each RunFrame calls Update first and then resumes routines whose wait is over. Waits go by
 * frames, by scaled time or by real time. Stopping a routine, deactivating its object or a parent,
 * or destroying the object ends it, while disabling the component does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FrameTime.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {

using testing_support::kFrame;

struct Host : Component {
  std::vector<std::string>* log = nullptr;
  void Update() override {
    // The log is optional; tests that do not set it just get an idle component.
    if (log) log->push_back("Update");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  Scene scene;
  // Refers to a component living in the scene, so the scene must be declared first.
  Host& host = scene.CreateObject("host").AddComponent<Host>();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.RunFrame(kFrame);
  }
};

// Counts after each wait, so starting it adds nothing and the count equals the frames in which it
// was resumed. It never finishes by itself, so a count that stands still means it was ended from
// outside.
Routine CountFrames(int& count) {
  for (;;) {
    co_await NextFrame();
    ++count;
  }
}

// The flag is a reference kept by the coroutine, so the caller's variable must live as long as the
// routine can still resume.
Routine WaitThenMark(detail::ClockWait wait, bool& done) {
  co_await wait;
  done = true;
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
  bool started = false;
  // The flag is passed as a parameter instead of being captured: a coroutine keeps its parameters,
  // but reaches captures through the lambda object, which may be gone by the time it resumes.
  auto body = [](bool& flag) -> Routine {
    flag = true;
    co_await NextFrame();
  };
  host.StartRoutine(body(started));
  EXPECT_TRUE(started);
}

TEST_F(RoutineTest, OneFrameWaitResumesAfterTheNextFramesUpdate) {
  std::vector<std::string> log;
  host.log = &log;
  scene.RunFrame(kFrame);  // Host has started
  // Drops the Update of the warm-up frame, so the log holds one start and one frame.
  log.clear();
  auto body = [](std::vector<std::string>& l) -> Routine {
    l.push_back("kick");
    co_await NextFrame();
    l.push_back("resumed");
  };
  host.StartRoutine(body(log));
  scene.RunFrame(kFrame);
  EXPECT_EQ(log, (std::vector<std::string>{"kick", "Update", "resumed"}));
}

// One row of the deadline test. The wait must be pending after framesBefore frames; one more frame
// then ends it, or leaves it pending where the clock is frozen.
struct WaitCase {
  const char* name;
  WaitClock clock;
  float timeScale;
  int framesBefore;  // frames after which the wait must still be pending
  bool resumesAfterOneMore;
};
// The case's name in test names and failure messages.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }


// Takes the scene and host from RoutineTest and adds the parameter.
class WaitDeadlineTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// A wait of 0.1 s is 6 frames of 1/60 s; each case checks the frame before and the frame of the deadline.
TEST_P(WaitDeadlineTest, ResumesExactlyAtItsDeadline) {
  const WaitCase& c = GetParam();
  // Set before the routine starts, so the whole wait runs at this speed.
  scene.clock().SetTimeScale(c.timeScale);
  bool done = false;
  host.StartRoutine(WaitThenMark(detail::ClockWait{c.clock, 0.1}, done));
  Frames(c.framesBefore);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_EQ(done, c.resumesAfterOneMore);
}

// At full speed 0.1 s takes 6 frames, so 5 must not be enough. At half speed a frame adds 1/120 s
// and it takes 12, hence 11. Scaled time at zero never gets there, shown with 600 frames, while
// real time ignores the scale. The row names become test names, so they must be unique and use
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Clocks, WaitDeadlineTest,
    ::testing::Values(WaitCase{"scaled_running", WaitClock::Scaled, 1, 5, true},
                      WaitCase{"scaled_frozen", WaitClock::Scaled, 0, 600, false},
                      WaitCase{"scaled_half_speed", WaitClock::Scaled, 0.5f, 11, true},
                      WaitCase{"realtime_running", WaitClock::Realtime, 1, 5, true},
                      WaitCase{"realtime_frozen", WaitClock::Realtime, 0, 5, true}),
    ::testing::PrintToStringParamName());

TEST_F(RoutineTest, FrozenScaledWaitContinuesWhereItStoppedWhenTimeResumes) {
  bool done = false;
  host.StartRoutine(WaitThenMark(WaitSeconds(0.1), done));
  // Three frames use up 0.05 s, the 100 frozen ones add nothing, and two more make five; the sixth
  // running frame reaches 0.1 s.
  Frames(3);
  scene.clock().SetTimeScale(0);
  Frames(100);
  EXPECT_FALSE(done);
  scene.clock().SetTimeScale(1);
  Frames(2);
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, ZeroSecondWaitStillLastsUntilTheNextFrame) {
  bool done = false;
  scene.RunFrame(kFrame);
  // A wait of zero must still suspend: the flag is false when StartRoutine returns and true one
  // frame later.
  host.StartRoutine(WaitThenMark(WaitRealtime(0), done));
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
  int a = 0, b = 0;
  RoutineHandle ha = host.StartRoutine(CountFrames(a));
  host.StartRoutine(CountFrames(b));
  Frames(2);
  host.StopRoutine(ha);
  // The handle turns false as soon as its routine is stopped, without waiting for a frame.
  EXPECT_FALSE(ha);
  Frames(3);
  EXPECT_EQ(a, 2);
  // The second routine ran through all 2 + 3 frames.
  EXPECT_EQ(b, 5);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesAndReactivatingDoesNotRestartThem) {
  int count = 0;
  host.StartRoutine(CountFrames(count));
  Frames(2);
  host.object().SetActive(false);
  Frames(3);
  host.object().SetActive(true);
  Frames(3);
  // Just the two frames before the object was hidden count. The routine is gone, not paused, so
  // the scene's list is empty as well.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineTest, DeactivatingAnAncestorEndsRoutinesOfDescendants) {
  Object& child = scene.CreateObject("child", &host.object());
  auto& childHost = child.AddComponent<Host>();
  int count = 0;
  childHost.StartRoutine(CountFrames(count));
  Frames(1);
  // Only the parent is switched off; the child's own flag is not touched, yet its routine must
  // end.
  host.object().SetActive(false);
  Frames(2);
  EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
  int count = 0;
  host.StartRoutine(CountFrames(count));
  Frames(1);
  scene.Destroy(host.object());  // the routine still runs in the rest of this frame
  Frames(3);
  // One frame before Destroy and one in which the destruction is still pending.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutinesRunning) {
  int count = 0;
  host.StartRoutine(CountFrames(count));
  // Disabling affects the component alone. Its object stays active, and that is what its routines
  // depend on.
  host.SetEnabled(false);
  Frames(2);
  EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndStartOthers) {
  int other = 0;
  auto selfStopping = [](Host& h, int& counter) -> Routine {
    // Starts the counter during the outer routine's own first stretch. The outer one is resumed
    // first in the next frame, so it stops the counter before that has counted anything.
    h.StartRoutine(CountFrames(counter));
    co_await NextFrame();
    h.StopAllRoutines();  // ends this one too, safely, at its next wait
    co_await NextFrame();
    ADD_FAILURE() << "resumed after being stopped";
  };
  host.StartRoutine(selfStopping(host, other));
  Frames(4);
  EXPECT_EQ(other, 0);  // stopped in the first frame, before its first resume
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineTest, HiddenWhileRunningEndsAtTheWait) {
  auto hideSelf = [](Host& h) -> Routine {
    // Runs inside StartRoutine, before the first wait, so the routine loses its active object
    // while it is still executing. It may go on to its next co_await but must not come back from
    // it.
    h.object().SetActive(false);
    co_await NextFrame();
    ADD_FAILURE() << "resumed after its object was hidden";
  };
  host.StartRoutine(hideSelf(host));
  Frames(2);
  EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineTest, TimeScaleZeroStopsScaledClockButNotRealOrFrames) {
  scene.clock().SetTimeScale(0);
  Frames(10);
  // Exactly zero, as frozen frames add nothing. Real time is a sum of ten rounded steps and so
  // gets a small tolerance.
  EXPECT_DOUBLE_EQ(scene.clock().time(), 0.0);
  EXPECT_NEAR(scene.clock().realtime(), 10 * kFrame, 1e-9);
  EXPECT_EQ(scene.clock().frameCount(), 10);
  // The static Time accessor must report the scale that was set through the scene's clock.
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
}  // namespace engine
