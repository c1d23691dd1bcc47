/*
 * Builds a small playable scene: an arena with balls and a motor-driven sail, and a panel whose
 * widgets act on it through one DemoController. BuildArena stores the sail's hinge in the
 * controller and BuildPanel stores the title, while the widgets' listeners call back into the
 * controller. The controller tests each handle before use, so a missing target is skipped. The
 * listeners hold the controller by reference and it lives on the arena object, so the arena must
 * stay alive as long as the panel can send events.
 */
#include "scene/DemoScene.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using engine::Handle;
using engine::Object;
using engine::Scene;
using engine::Vec2;
namespace ui = engine::ui;

// BuildArena takes the first five for its opening balls, so the list must not shrink below that.
const char* const kHeads[] = {"characters/pip/head.svg",   "characters/bolt/head.svg",  "characters/mochi/head.svg",
                              "characters/blaze/head.svg", "characters/frost/head.svg", "characters/nova/head.svg",
                              "characters/koko/head.svg",  "characters/pixel/head.svg"};

// A scene without a SpriteCache still gets a sprite to show, so the builders need no check of
// their own.
engine::SpriteRef Art(Scene& scene, const char* path) {
  auto* sprites = scene.GetService<engine::SpriteCache>();
  return sprites ? sprites->Load(path) : engine::SpriteCache::Placeholder();
}

// The position is relative to the parent. Sprites with a higher order are drawn in front:
// background -10, floor 0, walls 1, sail 4, balls 5.
Object& AddSprite(Scene& scene, const char* name, const char* art, Vec2 at, int order, Object* parent) {
  Object& o = scene.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  r.sprite = Art(scene, art);
  r.sortingOrder = order;
  return o;
}

void AddBox(Object& o, Vec2 size, Vec2 offset = {}) {
  auto& box = o.AddComponent<engine::BoxCollider2D>();
  box.size = size;
  box.offset = offset;
}

Object& AddBall(Scene& scene, Object& arena, const char* art, Vec2 at) {
  Object& ball = AddSprite(scene, "Ball", art, at, 5, &arena);
  ball.AddComponent<engine::Rigidbody2D>();
  auto& circle = ball.AddComponent<engine::CircleCollider2D>();
  // Makes the ball one unit wide; the spacing of the opening balls and the drop range in DropBall
  // depend on it.
  circle.radius = 0.5f;
  circle.material.bounciness = 0.45f;
  return ball;
}

// What the demo's widgets act on: balls to drop and the windmill's motor.
class DemoController : public engine::Component {
 public:
  Handle<Object> arena;
  Handle<engine::HingeJoint2D> windmill;
  Handle<engine::AudioSource> clickSound;
  Handle<ui::Text> title;
  // Shown in the title, and also chooses the next head when the scene has no Random service.
  int dropped = 0;

  void DropBall() {
    if (auto* source = clickSound.get()) source->Play();
    Object* parent = arena.get();
    // The click has already sounded by now; without an arena no ball is made and the count stays
    // as it was.
    if (!parent) return;
    auto* random = scene().GetService<engine::Random>();
    // Without a Random service the heads come in list order and start over after eight, so the
    // ninth ball has the first head again.
    const int pick = random ? random->RangeInt(0, std::size(kHeads)) : dropped % std::size(kHeads);
    // A ball dropped at 3.5 reaches out to x = 4.0, half a unit short of the wall's inner face at
    // 4.5.
    const float x = random ? random->RangeFloat(-3.5f, 3.5f) : 0.f;
    AddBall(scene(), *parent, kHeads[pick], {x, 3.2f});
    ++dropped;
    if (auto* t = title.get()) t->SetText("Balls dropped: " + std::to_string(dropped));
  }
  void SetWindmillSpeed(float degreesPerSecond) {
    // SetMotor takes speed and torque together, so the torque given in BuildArena has to be
    // repeated here for the slider to change the speed alone.
    if (auto* hinge = windmill.get()) hinge->SetMotor({degreesPerSecond, 5000});
  }
  void Greet(const std::string& name) {
    // An empty name brings back the opening title. The greeting and the ball count share this one
    // text, so whichever came last is shown.
    if (auto* t = title.get()) t->SetText(name.empty() ? "Kick Pals engine demo" : "Hello, " + name + "!");
  }
};

// Hands back two things: the new object through out, for adding further components, and its
// rectangle as the result.
ui::RectTransform& Widget(Scene& scene, Object*& out, const char* name, Object& parent, Vec2 anchor, Vec2 size, Vec2 at) {
  out = &scene.CreateObject(name, &parent);
  auto& rect = out->AddComponent<ui::RectTransform>();
  rect.SetFixed(anchor, size, at);
  return rect;
}

ui::Text& Label(Scene& scene, Object& parent, const char* name, std::string text, float size) {
  Object& o = scene.CreateObject(name, &parent);
  o.AddComponent<ui::RectTransform>().Stretch();
  ui::TextStyle style;
  style.fontSize = size;
  style.outlineWidth = 3;
  style.outlineColor = engine::Color::Hex(0x2b2340);
  auto& t = o.AddComponent<ui::Text>(std::move(text), style);
  // The label stretches over its whole parent, so as a raycast target it could take the clicks
  // meant for the button or field it lies on.
  t.raycastTarget = false;
  return t;
}

void BuildPanel(Scene& scene, DemoController& controller) {
  Object& canvasObject = scene.CreateObject("DemoUI");
  canvasObject.AddComponent<ui::Canvas>();
  canvasObject.AddComponent<ui::RectTransform>().Stretch();

  Object* title = nullptr;
  Widget(scene, title, "Title", canvasObject, {0.5f, 1}, {900, 80}, {0, -60});
  controller.title = Handle<ui::Text>(Label(scene, *title, "Label", "Kick Pals engine demo", 52));

  Object* drop = nullptr;
  Widget(scene, drop, "DropButton", canvasObject, {0, 1}, {300, 103}, {190, -150});
  drop->AddComponent<ui::Image>().SetSprite(Art(scene, "ui/button_green.svg"));
  auto& dropButton = drop->AddComponent<ui::Button>();
  dropButton.hotkey = ' ';
  dropButton.onClick.AddListener([&controller] { controller.DropBall(); });
  Label(scene, *drop, "Label", "Drop a ball", 38);

  Object* name = nullptr;
  Widget(scene, name, "NameField", canvasObject, {1, 1}, {340, 80}, {-200, -150});
  name->AddComponent<ui::Image>().SetSprite(Art(scene, "ui/panel.svg"));
  auto& field = name->AddComponent<ui::InputField>();
  field.characterLimit = 16;
  field.textComponent = Handle<ui::Text>(Label(scene, *name, "Text", "", 34));
  ui::Text& hint = Label(scene, *name, "Placeholder", "Your name", 34);
  // Fades the hint so that it does not look like a typed name.
  hint.color.a = 0.55f;
  field.placeholder = Handle<Object>(hint.object());
  field.onEndEdit.AddListener([&controller](const std::string& text) { controller.Greet(text); });

  Object* speed = nullptr;
  Widget(scene, speed, "SpeedSlider", canvasObject, {1, 1}, {340, 36}, {-200, -250});
  speed->AddComponent<ui::Image>().SetSprite(Art(scene, "ui/bar.svg"));
  Object& fill = scene.CreateObject("Fill", speed);
  auto& fillRect = fill.AddComponent<ui::RectTransform>();
  fillRect.Stretch();
  fill.AddComponent<ui::Image>().SetSprite(Art(scene, "ui/bar_fill.svg"));
  auto& slider = speed->AddComponent<ui::Slider>();
  slider.fillRect = Handle<ui::RectTransform>(fillRect);
  slider.SetInteractable(true);
  slider.SetRange(-180, 180);
  // The range is set first so that 45 lies within it. The listener is added only afterwards, so
  // this call does not reach the controller; 45 must therefore match the motor speed set in
  // BuildArena. Negative values turn the sail the other way.
  slider.SetValue(45);
  slider.onValueChanged.AddListener([&controller](float v) { controller.SetWindmillSpeed(v); });
  Object* caption = nullptr;
  Widget(scene, caption, "SpeedCaption", canvasObject, {1, 1}, {340, 40}, {-200, -295});
  Label(scene, *caption, "Label", "Windmill speed", 28);
}

void BuildArena(Scene& scene, Object& arena, DemoController& controller) {
  AddSprite(scene, "Background", "maps/city/background.svg", {0, 0}, -10, &arena);
  Object& floor = AddSprite(scene, "Floor", "maps/city/floor.svg", {0, -3.1f}, 0, &arena);
  // The box is centred at y = -3.0 and 0.8 high, so balls come to rest on y = -2.6.
  AddBox(floor, {9, 0.8f}, {0, 0.1f});
  // Each wall is centred at 4.8 and 0.6 wide, which puts its inner face at 4.5, exactly where the
  // 9-unit floor box ends, so no gap is left for a ball.
  for (float side : {-1.f, 1.f}) AddBox(AddSprite(scene, "Wall", "maps/city/wall.svg", {side * 4.8f, 0}, 1, &arena), {0.6f, 6});

  // The balls run from {-3.2, 1.5} to {3.2, 4.06}. Steps of 1.6 across are wider than a ball, so
  // none overlap at the start, and the rising heights make them land one after another.
  for (int i = 0; i < 5; ++i) AddBall(scene, arena, kHeads[i], {-3.2f + 1.6f * i, 1.5f + 0.64f * i});

  // A plank on a motorised hinge, turning over the arena like a windmill sail.
  Object& pivot = scene.CreateObject("Pivot", &arena);
  // The same position as the sail below, so that the plank turns about its middle; move the two
  // together.
  pivot.transform().SetLocalPosition({0, -0.6f});
  // A static body does not give way, so the motor turns the sail and not the pivot.
  auto& pivotBody = pivot.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Static);
  Object& sail = AddSprite(scene, "Sail", "maps/city/platform.svg", {0, -0.6f}, 4, &arena);
  // Without gravity the motor does not have to carry the plank's weight.
  sail.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
  AddBox(sail, {2.4f, 0.3f});
  auto& hinge = sail.AddComponent<engine::HingeJoint2D>();
  hinge.connectedBody = Handle<engine::Rigidbody2D>(pivotBody);
  hinge.SetUseMotor(true);
  hinge.SetMotor({45, 5000});
  controller.windmill = Handle<engine::HingeJoint2D>(hinge);
}

}  // namespace

void BuildDemoScene(Scene& scene) {
  Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().orthographicSize = 3.6f;

  Object& arena = scene.CreateObject("Arena");
  auto& controller = arena.AddComponent<DemoController>();
  controller.arena = Handle<Object>(arena);
  auto& click = arena.AddComponent<engine::AudioSource>();
  // Without an audio service the source is still added, only with no clip set.
  if (auto* audio = scene.GetService<engine::AudioSystem>()) click.SetClip(&audio->Clip("click"));
  controller.clickSound = Handle<engine::AudioSource>(click);

  // The arena comes first, so the windmill handle is filled before the slider that uses it exists.
  BuildArena(scene, arena, controller);
  BuildPanel(scene, controller);
}
