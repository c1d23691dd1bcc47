#include "platform/app/PlayerActions.h"

#include "platform/app/Application.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {
// How long a script waits for frozen game time to move again before it calls the walk stuck.
constexpr double kLongestFreeze = 600;

PlayerActions::Result Fail(std::string message) { return {false, std::move(message)}; }
}  // namespace

Object* PlayerActions::Find(std::string_view path) const { return app_.scene().Find(path); }

PlayerActions::Result PlayerActions::Tap(std::string_view path) {
  Object* o = Find(path);
  if (!o) return Fail("no object " + std::string(path));
  if (!o->activeInHierarchy()) return Fail(std::string(path) + " is not visible");
  auto* button = o->GetComponent<ui::Button>();
  if (!button) return Fail(std::string(path) + " is not a button");
  if (!button->SimulateClick()) return Fail(std::string(path) + " cannot be clicked now");
  Frames(1);
  return {};
}

void PlayerActions::PressKey(KeyCode key) {
  app_.input().PushKeyDown(key);
  app_.input().PushKeyUp(key);
  Frames(1);
}

PlayerActions::Result PlayerActions::Type(std::string_view path, const std::string& text) {
  Object* o = Find(path);
  if (!o) return Fail("no object " + std::string(path));
  auto* field = o->GetComponent<ui::InputField>();
  if (!field) return Fail(std::string(path) + " is not a text field");
  if (!field->SimulateType(text)) return Fail(std::string(path) + " does not take text now");
  Frames(1);
  return {};
}

PlayerActions::Result PlayerActions::WaitGameSeconds(double seconds) {
  const Clock& clock = app_.scene().clock();
  const double until = clock.time() + seconds;
  double frozenSince = -1;
  while (clock.time() + 1e-7 < until) {
    if (clock.timeScale() == 0) {
      if (frozenSince < 0) frozenSince = clock.realtime();
      if (clock.realtime() - frozenSince > kLongestFreeze) return Fail("game time stays frozen");
    } else {
      frozenSince = -1;
    }
    if (!app_.RunFrame()) return Fail("the window was closed");
  }
  return {};
}

void PlayerActions::WaitRealSeconds(double seconds) {
  const Clock& clock = app_.scene().clock();
  const double until = clock.realtime() + seconds;
  while (clock.realtime() + 1e-7 < until && app_.RunFrame()) {
  }
}

void PlayerActions::Frames(int count) {
  for (int i = 0; i < count && app_.RunFrame(); ++i) {
  }
}

PlayerActions::Result PlayerActions::Screenshot(const std::string& file) {
  RenderSystem& render = app_.render();
  render.RequestScreenshot(file);
  render.EndFrame();
  const auto& shot = render.lastScreenshot();
  // The renderer has said why on stderr already.
  if (!shot || !shot->ok) return Fail("screenshot " + file + " not written");
  return {};
}

PlayerActions::Result PlayerActions::ExpectActive(std::string_view path) const {
  Object* o = Find(path);
  if (!o) return Fail("no object " + std::string(path));
  if (!o->activeInHierarchy()) return Fail(std::string(path) + " is not active");
  return {};
}

PlayerActions::Result PlayerActions::TextOf(std::string_view path, std::string& out) const {
  Object* o = Find(path);
  if (!o) return Fail("no object " + std::string(path));
  if (auto* text = o->GetComponent<ui::Text>()) {
    out = text->text();
    return {};
  }
  if (auto* field = o->GetComponent<ui::InputField>()) {
    out = field->text();
    return {};
  }
  return Fail(std::string(path) + " shows no text");
}

PlayerActions::Result PlayerActions::ExpectText(std::string_view path, std::string_view text) const {
  std::string shown;
  if (Result r = TextOf(path, shown); !r) return r;
  if (shown != text) return Fail(std::string(path) + " shows \"" + shown + "\", expected \"" + std::string(text) + "\"");
  return {};
}

}  // namespace engine
