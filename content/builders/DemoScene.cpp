/*
 * Builds the demo scene in code and joins it to the widgets of a screen file. The camera comes
 * first, because building the arena hands the backdrop's renderer to it; the arena, its sound
 * source and the windmill's hinge then go to the DemoController found on the root of the built
 * screen. Once those are wired, the controller spawns the first balls.
 */
#include "builders/DemoScene.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/io/ContentError.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/ScreenLibrary.h"
#include "platform/ui/Widgets.h"
#include "builders/demo/DemoAboutPopup.h"
#include "builders/demo/DemoBallCell.h"
#include "builders/demo/DemoCamera.h"
#include "builders/demo/DemoController.h"
#include "builders/demo/DemoPalRow.h"
#include "builders/demo/DemoPalsPanel.h"

namespace {

using engine::Object;
using engine::Scene;
using engine::Vec2;

constexpr const char* kScreenFile = "demo.json";
// The arena's walls stand this far either side of the middle; the camera keeps them in view.
constexpr float kWallX = 4.8f;
// The walls' outer faces lie at 4.8 + 0.3 = 5.1, so this half-width leaves 0.2 beyond each; change
// it along with kWallX.
constexpr float kViewHalfWidth = 5.3f;
constexpr float kViewHalfHeight = 3.6f;
// The backdrop's sky at its top, where a tall window's sky goes on.
constexpr uint32_t kSky = 0x5fb8ff;
constexpr int kFirstBalls = 5;

Object& AddSprite(Scene& scene, const char* name, const char* art, Vec2 at, int order, Object* parent) {
  Object& o = scene.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  r.sprite = engine::ui::widgets::Art(scene, art);
  r.sortingOrder = order;
  return o;
}

void AddBox(Object& o, Vec2 size, Vec2 offset = {}) {
  auto& box = o.AddComponent<engine::BoxCollider2D>();
  box.size = size;
  box.offset = offset;
}

// A plank on a motorised hinge, turning over the arena like a windmill sail.
engine::HingeJoint2D& BuildWindmill(Scene& scene, Object& arena) {
  // The static pivot and the sail share the local position (0, -0.6) under the arena; move both
  // together, or the hinge joins bodies that start apart.
  Object& pivot = scene.CreateObject("Pivot", &arena);
  pivot.transform().SetLocalPosition({0, -0.6f});
  auto& pivotBody = pivot.AddComponent<engine::Rigidbody2D>(engine::BodyType2D::Static);
  Object& sail = AddSprite(scene, "Sail", "maps/city/platform.svg", {0, -0.6f}, 4, &arena);
  sail.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
  AddBox(sail, {2.4f, 0.3f});
  auto& hinge = sail.AddComponent<engine::HingeJoint2D>();
  hinge.connectedBody = engine::Handle<engine::Rigidbody2D>(pivotBody);
  // Only switches the motor on: no speed is set here, and the hinge is returned so that the
  // controller can reach it.
  hinge.SetUseMotor(true);
  return hinge;
}

// The backdrop, the floor and the walls; the camera's view widens the backdrop to the screen.
Object& BuildArena(Scene& scene, DemoCamera& view) {
  Object& arena = scene.CreateObject("Arena");
  Object& backdrop = AddSprite(scene, "Background", "maps/city/background.svg", {0, 0}, -10, &arena);
  view.backdrop = backdrop.GetComponent<engine::SpriteRenderer>();
  Object& floor = AddSprite(scene, "Floor", "maps/city/floor.svg", {0, -3.1f}, 0, &arena);
  // The box's top is at -3.1 + 0.1 + 0.4 = -2.6, and it spans x from -4.5 to 4.5, exactly up to
  // the walls' inner faces (4.8 - 0.3), so floor and walls leave no gap.
  AddBox(floor, {9, 0.8f}, {0, 0.1f});
  for (float side : {-1.f, 1.f})
    AddBox(AddSprite(scene, "Wall", "maps/city/wall.svg", {side * kWallX, 0}, 1, &arena), {0.6f, 6});
  return arena;
}

}  // namespace

void RegisterDemoScreenClasses(engine::ui::ScreenLibrary& library) {
  library.RegisterComponent<DemoController>("DemoController");
  library.RegisterComponent<DemoBallCell>("DemoBallCell");
  library.RegisterComponent<DemoPalsPanel>("DemoPalsPanel");
  library.RegisterComponent<DemoPalRow>("DemoPalRow");
  library.RegisterComponent<DemoAboutPopup>("DemoAboutPopup");
}

void BuildDemoScene(Scene& scene) {
  Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  auto& lens = camera.AddComponent<engine::Camera>();
  lens.orthographicSize = kViewHalfHeight;
  lens.backgroundColor = engine::Color::Hex(kSky);

  auto& view = camera.AddComponent<DemoCamera>();
  view.halfWidth = kViewHalfWidth;
  view.halfHeight = kViewHalfHeight;

  Object& arena = BuildArena(scene, view);
  auto& click = arena.AddComponent<engine::AudioSource>();
  // Without an AudioSystem the source stays without a clip and the scene still builds.
  if (auto* audio = scene.GetService<engine::AudioSystem>()) click.SetClip(&audio->Clip("click"));

  auto& screens = scene.RequireService<engine::ui::ScreenLibrary>();
  // Must precede Build, because the screen file names these classes.
  RegisterDemoScreenClasses(screens);
  Object& root = screens.Build(kScreenFile);
  auto* demo = root.GetComponent<DemoController>();
  if (!demo) throw engine::ContentError(kScreenFile, root.name(), "the root must carry the DemoController component");
  demo->arena = arena;
  demo->windmill = BuildWindmill(scene, arena);
  demo->clickSound = click;
  // Balls 0 to 4 start on a rising slant from (-3.2, 1.5) to (3.2, 4.06), 1.6 apart sideways, so
  // each starts at its own height and between the walls.
  for (int i = 0; i < kFirstBalls; ++i) demo->SpawnBall(i, {-3.2f + 1.6f * i, 1.5f + 0.64f * i});
}
