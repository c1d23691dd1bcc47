#pragma once
// A scene with input, an offscreen renderer of a chosen size and one canvas, for widget tests.
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/Widgets.h"

namespace engine::ui::testing {

// Plain colours of drawn pixels.
inline constexpr PixelBuffer::Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kBlack{0, 0, 0, 255};

class UiTestScene {
 public:
  explicit UiTestScene(int outputWidth = 1280, int outputHeight = 720)
      : renderer(Renderer::Offscreen(outputWidth, outputHeight)) {
    input = &scene.AddSystem(std::make_unique<Input>());
    scene.SetService<Input>(input);
    render = &scene.AddSystem(std::make_unique<RenderSystem>(scene, *renderer, RenderSystem::Mode::Headless));
    scene.SetService<RenderSystem>(render);
    canvas = &AddCanvas("Canvas");
  }

  Canvas& AddCanvas(const std::string& name, CanvasSettings settings = {}) {
    return scene.CreateObject(name).AddComponent<Canvas>(settings);
  }

  // A fixed-size widget anchored at its parent's centre, offset by `position`.
  Object& Widget(const std::string& name, Vec2 position, Vec2 size, Object* parent = nullptr) {
    return widgets::Create(parent ? *parent : canvas->object(), name, {0.5f, 0.5f}, size, position);
  }

  Button& AddButton(const std::string& name, Vec2 position, Vec2 size = {100, 50}, Object* parent = nullptr) {
    return widgets::AddButton(Widget(name, position, size, parent));
  }

  // Output pixels of a design point on the default canvas, for the centre of the screen (0, 0).
  Vec2 Screen(Vec2 fromCenter) const {
    const Vec2 design = canvas->settings().designSize;
    return canvas->fit().CanvasToScreen(design / 2 + fromCenter);
  }

  void Pointer(PointerEvent::Kind kind, Vec2 fromCenter, int id = 0) {
    input->PushPointer({kind, id, Screen(fromCenter)});
  }
  void Frame(double seconds = 1.0 / 60) { scene.RunFrame(seconds); }
  void Tap(Vec2 fromCenter) {
    Pointer(PointerEvent::Kind::Down, fromCenter);
    Frame();
    Pointer(PointerEvent::Kind::Up, fromCenter);
    Frame();
  }
  void Key(KeyCode key, KeyMods mods = {}) {
    input->PushKeyDown(key, mods);
    Frame();
    input->PushKeyUp(key);
    Frame();
  }
  void Pad(PadButton button, int pad = 0) {
    input->PushPad(button, true, pad);
    Frame();
    input->PushPad(button, false, pad);
  }

  // Draws a frame and reads what it drew.
  PixelBuffer Draw() {
    render->DrawFrame();
    return renderer->ReadPixels();
  }

  UiInput& uiInput() { return UiInput::Of(scene); }
  Selectable* Focused() { return uiInput().focused(); }

  std::unique_ptr<Renderer> renderer;  // outlives the scene, which draws with it
  Scene scene;
  Input* input = nullptr;
  RenderSystem* render = nullptr;
  Canvas* canvas = nullptr;
};

// Counts a button's events.
struct ButtonEvents {
  int press = 0, release = 0, click = 0;
  explicit ButtonEvents(Button& b) {
    b.onPress.AddListener([this] { ++press; });
    b.onRelease.AddListener([this] { ++release; });
    b.onClick.AddListener([this] { ++click; });
  }
};

}  // namespace engine::ui::testing
