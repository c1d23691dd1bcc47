/*
 * Checks who a UiEvent still calls after a listener's owner is destroyed or the listener is
 * removed.
 */
#include "platform/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Scene.h"

namespace engine::ui {
namespace {

TEST(UiEventTest, AListenerTiedToAnObjectIsDroppedWhenTheObjectIsDestroyed) {
  Scene scene;
  Object& row = scene.CreateObject("row");
  UiEvent<int> clicked;
  std::vector<int> heard;
  clicked.AddListener(row, [&heard](int v) { heard.push_back(v); });
  clicked.AddListener([&heard](int v) { heard.push_back(-v); });
  clicked.Invoke(1);
  scene.Destroy(row);
  clicked.Invoke(2);  // still there until the end of the frame
  scene.RunFrame(1.0 / 60);
  clicked.Invoke(3);
  // The plain listener records the negated value, so the signs tell the two apart: the tied one
  // misses only 3.
  EXPECT_EQ(heard, (std::vector<int>{1, -1, 2, -2, -3}));
  EXPECT_FALSE(clicked.empty());
}

TEST(UiEventTest, ARemovedListenerIsNotCalledEvenWhenRemovedDuringTheCall) {
  UiEvent<> event;
  int first = 0, second = 0;
  // Declared before the first listener, which captures it by reference and reads the id assigned
  // below. The second Invoke removes an id already gone.
  ListenerId secondId = 0;
  event.AddListener([&] {
    ++first;
    event.RemoveListener(secondId);
  });
  secondId = event.AddListener([&] { ++second; });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace engine::ui
