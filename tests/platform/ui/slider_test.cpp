/*
 * Checks how a Slider turns a set value or a pointer position into a clamped value, a 0 to 1
 * fraction and the width of its fill. The first suite runs a table of cases through SetRange and
 * then SetValue; the second presses and drags on a bar.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Slider.h"

namespace engine::ui {
namespace {

using testing::UiTestScene;

// The first fields are the slider's setup and the number passed to SetValue; value and normalized
// are what must come out.
struct SliderCase {
  const char* name;
  float min, max;
  bool whole;
  float set;
  float value, normalized;
};
// The case's name in test names and failure messages.
void PrintTo(const SliderCase& c, std::ostream* os) { *os << c.name; }


class SliderMapping : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderMapping, ClampsAndMovesTheFill) {
  const SliderCase& c = GetParam();
  UiTestScene ui;
  Object& bar = ui.Widget("bar", {0, 0}, {400, 20});
  Object& fill = ui.scene.CreateObject("fill", &bar);
  auto& fillRect = fill.AddComponent<RectTransform>();
  // Stretched over the 400 wide bar, the fill would be full width until the slider narrows it to
  // the fraction.
  fillRect.Stretch();
  auto& slider = bar.AddComponent<Slider>();
  slider.fillRect = &fillRect;
  slider.wholeNumbers = c.whole;
  slider.SetRange(c.min, c.max);
  slider.SetValue(c.set);
  EXPECT_FLOAT_EQ(slider.value(), c.value);
  EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized);
  EXPECT_NEAR(fillRect.CanvasRect().w, 400 * c.normalized, 1e-3f);
}

// WholeRounds: 2.6 becomes 3, and 3 / 4 is 0.75. EmptyRange has no width to divide by and must
// give 0. The names become test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(Cases, SliderMapping,
                         ::testing::Values(SliderCase{"Inside", 0, 10, false, 2.5f, 2.5f, 0.25f},
                                           SliderCase{"AboveMax", 0, 3, false, 7, 3, 1},
                                           SliderCase{"BelowMin", 5, 15, false, -1, 5, 0},
                                           SliderCase{"WholeRounds", 0, 4, true, 2.6f, 3, 0.75f},
                                           SliderCase{"EmptyRange", 2, 2, false, 9, 2, 0}),
                         ::testing::PrintToStringParamName());

TEST(SliderPointer, PressingAlongAnInteractableSliderSetsTheValue) {
  UiTestScene ui;
  Object& bar = ui.Widget("bar", {0, 0}, {400, 40});
  bar.AddComponent<Image>();
  auto& slider = bar.AddComponent<Slider>();
  slider.SetRange(0, 100);
  ui.Tap({100, 0});
  EXPECT_FLOAT_EQ(slider.value(), 0);  // a display bar by default
  slider.SetInteractable(true);
  ui.Tap({100, 0});
  // The bar spans -200 to 200, so 100 lies 300 / 400 along it: 75.
  EXPECT_NEAR(slider.value(), 75, 1e-3f);
  ui.Pointer(PointerEvent::Kind::Down, {-100, 0});
  // No Up came in between, so this is a drag: -190 is 10 / 400 along, giving 2.5.
  ui.Pointer(PointerEvent::Kind::Move, {-190, 0});
  ui.Frame();
  EXPECT_NEAR(slider.value(), 2.5f, 1e-3f);
}

}  // namespace
}  // namespace engine::ui
