/*
 * Plays a script's steps against the running application: input events are pushed to its input
 * system, then frames are run so that the game takes them in. Path checks build on each other.
 * Resolve finds the object, PressPoint adds visibility, modal canvases and screen bounds, and
 * TapPoint adds the button's own state and whatever lies over it. Refusals come back as a Result
 * with a message, and the out parameters count only when that Result is ok. Waits are loops around
 * RunFrame, reading the scene's clock or counting frames.
 */
#include "platform/app/PlayerActions.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdService.h"
#include "platform/app/Application.h"
#include "platform/app/ScriptPads.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyNames.h"
#include "platform/io/PrintableText.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/WidgetFrame.h"

namespace engine {

namespace {
// How long a script waits for frozen game time to move again before it calls the walk stuck.
constexpr double kLongestFreeze = 600;
constexpr double kFramesPerSecond = 60;
// The mouse: scripts press like a player with one pointer.
constexpr int kScriptPointer = 0;

PlayerActions::Result Fail(std::string message) { return {false, std::move(message)}; }

// Paths and texts come from a script: any bytes, any length.
std::string Quoted(std::string_view path) { return Printable(path); }

// The outermost inactive object on the way down to `object`: what hides it.
const Object* HiddenBy(const Object& object) {
  const Object* hidden = nullptr;
  // The walk goes on to the root instead of stopping at the first inactive object, because
  // switching on an inner one would not show anything while an outer one is off. With A and B both
  // inactive in A/B/C, the answer is A; null means the whole chain is active.
  for (const Object* o = &object; o; o = o->parent())
    if (!o->activeSelf()) hidden = o;
  return hidden;
}

// Only the last reachable canvas is looked at. Null covers both an empty list and a last canvas
// that is not modal; PressPoint uses this just to word its refusal.
const ui::Canvas* TopModal(const ui::UiInput& input) {
  const auto reachable = input.ReachableCanvases();
  return reachable.empty() || !reachable.back()->settings().modal ? nullptr : reachable.back();
}
}  // namespace

Object* PlayerActions::Find(std::string_view path) const { return app_.scene().Find(path); }

PlayerActions::Result PlayerActions::Resolve(std::string_view path, Object*& out) const {
  out = Find(path);
  if (out) return {};
  // Say where the path stops matching and what is there instead: most misses are typos.
  std::string_view known = path;
  Object* parent = nullptr;
  // Each pass cuts one name off the end, so the loop ends at the nearest existing ancestor or when
  // no slash is left. For Menu/Row/Buton with Menu/Row present, the message lists the children of
  // Menu/Row; a bad top-level name gets no list.
  while (!parent) {
    const size_t slash = known.rfind('/');
    if (slash == std::string_view::npos) break;
    known = known.substr(0, slash);
    parent = Find(known);
  }
  std::string message = "no object " + Quoted(path);
  if (parent) {
    message += " (" + Quoted(known) + " holds:";
    for (const Object* child : parent->children()) message += " " + child->name();
    message += ")";
  }
  return Fail(message);
}

PlayerActions::Result PlayerActions::PressPoint(std::string_view path, Object& object, Vec2& screen) const {
  // Checked first so that an inactive object is reported by the ancestor that hides it, not by a
  // vaguer canvas message.
  if (const Object* hidden = HiddenBy(object))
    return Fail(Quoted(path) + " is hidden: " + hidden->Path() + " is not active");
  ui::UiInput& input = ui::UiInput::Of(app_.scene());
  if (!input.IsReachable(object)) {
    const ui::Canvas* modal = TopModal(input);
    return Fail(Quoted(path) + (modal ? " is blocked by the modal " + modal->object().Path() : " is on no canvas that takes input"));
  }
  // Callers lean on this test: Drag dereferences the frame and its canvas without checking them
  // again.
  const auto frame = ui::WidgetFrame::Of(object);
  if (!frame || !frame->canvas) return Fail(Quoted(path) + " is on no canvas");
  screen = frame->canvas->fit().CanvasToScreen(frame->CanvasCenter());
  const Vec2 output = frame->canvas->outputSize();
  // The far edges are outside: on an output 1280 wide, x = 1279.5 passes and x = 1280 fails.
  if (screen.x < 0 || screen.y < 0 || screen.x >= output.x || screen.y >= output.y)
    return Fail(Quoted(path) + " is off the screen");
  return {};
}

PlayerActions::Result PlayerActions::TapPoint(std::string_view path, ui::Button*& button, Vec2& at) const {
  Object* o = nullptr;
  if (Result r = Resolve(path, o); !r) return r;
  button = o->GetComponent<ui::Button>();
  if (!button) return Fail(Quoted(path) + " is not a button");
  if (Result r = PressPoint(path, *o, at); !r) return r;
  if (!button->enabled() || !button->interactable()) return Fail(Quoted(path) + " is not interactable");
  ui::UiInput& input = ui::UiInput::Of(app_.scene());
  // Asks the UI which handler the pointer would reach at that point. Anything but this very button
  // is a refusal, even though the button itself is visible and enabled.
  if (input.HandlerAt(at) != button) {
    const Object* cover = input.Raycast(at);
    return Fail(Quoted(path) + (cover ? " is covered by " + cover->Path() : " does not take the pointer at its centre"));
  }
  return {};
}

// Runs the same checks as Tap and drops the button and the point. The answer holds only until the
// next frame changes the scene.
PlayerActions::Result PlayerActions::CanTap(std::string_view path) const {
  ui::Button* button = nullptr;
  Vec2 at;
  return TapPoint(path, button, at);
}

PlayerActions::Result PlayerActions::Tap(std::string_view path) {
  ui::Button* button = nullptr;
  Vec2 at;
  if (Result r = TapPoint(path, button, at); !r) return r;
  int clicks = 0;
  // The count is the proof that the tap worked. The listener refers to a local variable, so it
  // must be gone before this method returns.
  const ui::ListenerId counter = button->onClick.AddListener([&clicks] { ++clicks; });
  // A click may destroy its own button, for example by closing the menu it is in, so after the
  // frames the button is reached through this handle and not through the raw pointer.
  const Handle<ui::Button> tapped(button);
  // Press and release get a frame each, so the game sees the pointer held down before it is
  // lifted. Both use the point found before the press.
  app_.input().PushPointer({PointerEvent::Kind::Down, kScriptPointer, at});
  Frames(1);
  app_.input().PushPointer({PointerEvent::Kind::Up, kScriptPointer, at});
  Frames(1);
  if (ui::Button* still = tapped.get()) still->onClick.RemoveListener(counter);
  if (clicks == 0) return Fail(Quoted(path) + " took the tap but did not click");
  return {};
}

PlayerActions::Result PlayerActions::Drag(std::string_view path, Vec2 by, double seconds) {
  Object* o = nullptr;
  if (Result r = Resolve(path, o); !r) return r;
  Vec2 from;
  if (Result r = PressPoint(path, *o, from); !r) return r;
  // PressPoint has just succeeded and no frame has run since, so the frame and its canvas exist
  // here.
  const float scale = ui::WidgetFrame::Of(*o)->canvas->fit().scale;
  // With a scale of 2, an offset of (100, 50) becomes 200 pixels right and 100 pixels up on the
  // screen. Only the starting point is checked; the end may lie outside the output.
  const Vec2 to = from + Vec2(by.x * scale, -by.y * scale);  // design y points up, the screen's down
  // The default 0.3 seconds gives 18 moves; 0 seconds still gives one, which also keeps the
  // division below from dividing by zero.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
  app_.input().PushPointer({PointerEvent::Kind::Down, kScriptPointer, from});
  Frames(1);
  // Counting from 1 makes the last t exactly 1, so the pointer arrives at the end point before it
  // is lifted there.
  for (int i = 1; i <= steps; ++i) {
    const float t = float(i) / float(steps);
    app_.input().PushPointer({PointerEvent::Kind::Move, kScriptPointer, from + (to - from) * t});
    Frames(1);
  }
  app_.input().PushPointer({PointerEvent::Kind::Up, kScriptPointer, to});
  Frames(1);
  return {};
}

// Unlike a tap, the press, its text and the release all go into a single frame, in the order a
// keyboard sends them.
void PlayerActions::PressKey(KeyCode key) {
  app_.input().PushKeyDown(key);
  app_.input().PushText(TextOfKey(key));
  app_.input().PushKeyUp(key);
  Frames(1);
}

void PlayerActions::PressPad(PadButton button, int pad) {
  ScriptPads& pads = app_.scriptPads();
  // A pad plugged in now arrives with the next frame, as a real one does.
  if (pads.Plug(pad)) Frames(1);
  // A virtual pad holds a button state that SDL samples when it updates. Without a frame between
  // the two calls, the release would overwrite the press before it was seen.
  pads.Set(pad, button, true);
  Frames(1);
  pads.Set(pad, button, false);
  Frames(1);
}

PlayerActions::Result PlayerActions::Type(std::string_view path, const std::string& text) {
  Object* o = nullptr;
  if (Result r = Resolve(path, o); !r) return r;
  auto* field = o->GetComponent<ui::InputField>();
  if (!field) return Fail(Quoted(path) + " is not a text field");
  Vec2 at;
  // Serves only as a check that a player could reach the field. No pointer event is sent, and the
  // point is not used.
  if (Result r = PressPoint(path, *o, at); !r) return r;
  if (!field->SimulateType(text)) return Fail(Quoted(path) + " does not take text now");
  Frames(1);
  return {};
}

PlayerActions::Result PlayerActions::WaitGameSeconds(double seconds) {
  const Clock& clock = app_.scene().clock();
  const double until = clock.time() + seconds;
  double frozenSince = -1;
  // The small tolerance absorbs rounding in the summed frame times: a one-second wait that has
  // reached 0.99999999 ends here instead of costing another frame.
  while (clock.time() + 1e-7 < until) {
    if (clock.timeScale() == 0) {
      // Freezes are timed on the real clock, as game time does not move during one. The value -1
      // means not frozen, and it is restored when time moves again, so two separate freezes of 400
      // seconds do not add up to a failure.
      if (frozenSince < 0) frozenSince = clock.realtime();
      if (clock.realtime() - frozenSince > kLongestFreeze) return Fail("game time stays frozen");
    } else {
      frozenSince = -1;
    }
    if (!app_.RunFrame()) return Fail("the window was closed");
  }
  return {};
}

// Runs frames instead of sleeping, so the game goes on meanwhile. It returns early, without a
// report, when RunFrame returns false.
void PlayerActions::WaitRealSeconds(double seconds) {
  const Clock& clock = app_.scene().clock();
  const double until = clock.realtime() + seconds;
  while (clock.realtime() + 1e-7 < until && app_.RunFrame()) {
  }
}

PlayerActions::Result PlayerActions::WaitFor(std::string_view path, double seconds) {
  // Rounded up, so 0.01 seconds still allows one frame and 10 seconds allow 600. Zero means a
  // single look with no frame run.
  const int limit = static_cast<int>(std::ceil(seconds * kFramesPerSecond));
  for (int frame = 0;; ++frame) {
    // Looking before testing the limit means that an object which becomes active in the very last
    // frame still counts.
    if (const Object* o = Find(path); o && o->activeInHierarchy()) return {};
    if (frame >= limit) break;
    if (!app_.RunFrame()) return Fail("the window was closed");
  }
  Object* o = nullptr;
  // Tells an object that never existed from one that exists but stayed hidden.
  if (Result r = Resolve(path, o); !r) return Fail(r.message + " after " + std::to_string(limit) + " frames");
  const Object* hidden = HiddenBy(*o);
  return Fail(Quoted(path) + " is still hidden after " + std::to_string(limit) + " frames (" +
              (hidden ? hidden->Path() : std::string(path)) + " is not active)");
}

// Stops early and silently when RunFrame returns false; a count of zero or less runs nothing.
void PlayerActions::Frames(int count) {
  for (int i = 0; i < count && app_.RunFrame(); ++i) {
  }
}

PlayerActions::Result PlayerActions::Resize(int width, int height) {
  if (!app_.ResizeOutput(width, height))
    return Fail("cannot make the output " + std::to_string(width) + "x" + std::to_string(height));
  Frames(1);
  return {};
}

PlayerActions::Result PlayerActions::ExpectSize(int width, int height) const {
  const Vec2 size = app_.outputSize();
  if (int(size.x) != width || int(size.y) != height)
    return Fail("the output is " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + ", expected " +
                std::to_string(width) + "x" + std::to_string(height));
  return {};
}

PlayerActions::Result PlayerActions::DecideNextRewardedVideo(bool watched) {
  if (!app_.ads().DecideNextRewardedVideo(watched)) return Fail("the ad service cannot be told how a video ends");
  return {};
}

PlayerActions::Result PlayerActions::Screenshot(const std::string& file) {
  RenderSystem& render = app_.render();
  render.RequestScreenshot(file);
  // Finishes a frame directly instead of calling RunFrame, and has to come before the result of
  // the shot is read.
  render.EndFrame();
  const auto& shot = render.lastScreenshot();
  // The renderer has said why on stderr already.
  if (!shot || !shot->ok) return Fail("screenshot " + Quoted(file) + " not written");
  return {};
}

PlayerActions::Result PlayerActions::ExpectActive(std::string_view path) const {
  Object* o = nullptr;
  if (Result r = Resolve(path, o); !r) return r;
  if (const Object* hidden = HiddenBy(*o)) return Fail(Quoted(path) + " is not active (" + hidden->Path() + " is not)");
  return {};
}

PlayerActions::Result PlayerActions::ExpectInactive(std::string_view path) const {
  Object* o = nullptr;
  // A missing object fails here too, so a mistyped path cannot pass as inactive.
  if (Result r = Resolve(path, o); !r) return r;
  if (o->activeInHierarchy()) return Fail(Quoted(path) + " is active");
  return {};
}

PlayerActions::Result PlayerActions::ExpectFocus(std::string_view path) const {
  Object* o = nullptr;
  if (Result r = Resolve(path, o); !r) return r;
  const ui::Selectable* focused = ui::UiInput::Of(app_.scene()).focused();
  if (!focused) return Fail("nothing has the focus, expected " + Quoted(path));
  // Compares the objects themselves, not their names, so a path to a child of the focused widget
  // does not match.
  if (&focused->object() != o) return Fail(focused->object().Path() + " has the focus, expected " + Quoted(path));
  return {};
}

PlayerActions::Result PlayerActions::TextOf(std::string_view path, std::string& out) const {
  Object* o = nullptr;
  if (Result r = Resolve(path, o); !r) return r;
  // An object with both components answers with its Text. When it has neither, the out string is
  // left untouched.
  if (auto* text = o->GetComponent<ui::Text>()) {
    out = text->text();
    return {};
  }
  if (auto* field = o->GetComponent<ui::InputField>()) {
    out = field->text();
    return {};
  }
  return Fail(Quoted(path) + " shows no text");
}

PlayerActions::Result PlayerActions::ExpectText(std::string_view path, std::string_view text) const {
  std::string shown;
  if (Result r = TextOf(path, shown); !r) return r;
  // The comparison is exact, including case and spaces at the ends.
  if (shown != text) return Fail(Quoted(path) + " shows \"" + Quoted(shown) + "\", expected \"" + Quoted(text) + "\"");
  return {};
}

}  // namespace engine
