// One headless engine frame against the bare Box2D step of the same world, the frame rate of
// an empty scene, and a frame of a 200-widget screen against it. Ends with the figures
// bench/run collects.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BenchFigures.h"
#include "platform/app/Application.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/io/Files.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Widgets.h"

namespace {

using namespace engine;

constexpr int kPairs = 8;  // 16 bodies, 8 hinges
constexpr int kBusyObjects = 40;
constexpr int kWaitingRoutines = 20;
constexpr double kFrame = 1.0 / 60;

float PairX(int i) { return -8.0f + 2.0f * i; }

// A per-frame component doing a little arithmetic, like a game script.
class Spinner : public Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 0.5f; }
};

// Holds one routine that waits far beyond the run.
class Waiter : public Component {
 protected:
  void Start() override { StartRoutine(WaitLong()); }

 private:
  static Routine WaitLong() { co_await WaitSeconds(1e9); }
};

void BuildEngineScene(Scene& scene) {
  auto& world = scene.AddSystem(std::make_unique<PhysicsWorld>(scene));
  world.box2d().SetAllowSleeping(false);  // keep every body working, as fighters do
  Scene::BuildScope scope(scene);
  Object& floor = scene.CreateObject("floor");
  floor.AddComponent<EdgeCollider2D>().points = {{-20, 0}, {20, 0}};
  for (int i = 0; i < kPairs; ++i) {
    Object& head = scene.CreateObject("head");
    head.transform().SetPosition({PairX(i), 2});
    head.AddComponent<Rigidbody2D>();
    head.AddComponent<CircleCollider2D>().radius = 0.5f;
    Object& leg = scene.CreateObject("leg");
    leg.transform().SetPosition({PairX(i), 1});
    auto& legBody = leg.AddComponent<Rigidbody2D>();
    leg.AddComponent<BoxCollider2D>().size = {0.15f, 1};
    auto& hip = head.AddComponent<HingeJoint2D>();
    hip.connectedBody = &legBody;
    hip.anchor = {0, -0.5f};
    hip.SetUseMotor(true);
    hip.SetMotor({30, 50});
  }
  for (int i = 0; i < kBusyObjects; ++i) scene.CreateObject("busy").AddComponent<Spinner>();
  for (int i = 0; i < kWaitingRoutines; ++i) scene.CreateObject("waiter").AddComponent<Waiter>();
}

void BuildBox2DWorld(b2World& world) {
  world.SetAllowSleeping(false);
  b2BodyDef floorDef;
  b2Body* floor = world.CreateBody(&floorDef);
  b2EdgeShape edge;
  edge.SetTwoSided({-20, 0}, {20, 0});
  floor->CreateFixture(&edge, 0);
  for (int i = 0; i < kPairs; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.angularDamping = 0.05f;
    def.position = {PairX(i), 2};
    b2Body* head = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    head->CreateFixture(&circle, 1);
    def.position = {PairX(i), 1};
    b2Body* leg = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.075f, 0.5f);
    leg->CreateFixture(&box, 1);
    b2RevoluteJointDef hip;
    hip.Initialize(head, leg, {PairX(i), 1.5f});
    hip.enableMotor = true;
    hip.motorSpeed = 30 * kDegToRad;
    hip.maxMotorTorque = 50;
    world.CreateJoint(&hip);
  }
}

void BM_EngineFrame(benchmark::State& state) {
  Scene scene;
  BuildEngineScene(scene);
  for (auto _ : state) scene.RunFrame(kFrame);
}
BENCHMARK(BM_EngineFrame);

void BM_Box2DStep(benchmark::State& state) {
  b2World world({0, -9.81f});
  BuildBox2DWorld(world);
  for (auto _ : state) world.Step(static_cast<float>(kFrame), 8, 3);
}
BENCHMARK(BM_Box2DStep);

// Frames of the whole headless app: input, widgets' input, physics, recorded sound and the
// drawing system that draws only for screenshots. `build` fills the scene; `beforeFrame` gives
// each frame its input.
void RunAppFrames(benchmark::State& state, const char* name, const std::function<void(Application&)>& build,
                  const std::function<void(Application&, int64_t)>& beforeFrame) {
  engine::AppSettings settings;
  settings.headless = true;
  settings.dataDirectory = std::filesystem::temp_directory_path() / name;
  {
    engine::Application app(settings);
    build(app);
    int64_t frame = 0;
    for (auto _ : state) {
      beforeFrame(app, frame++);
      app.RunFrame();
    }
  }
  engine::Files::SetDataDirectory({});
  std::filesystem::remove_all(settings.dataDirectory);
}

void BM_EmptySceneFrame(benchmark::State& state) {
  RunAppFrames(state, "kickpals-bench-empty", [](Application&) {}, [](Application&, int64_t) {});
}
BENCHMARK(BM_EmptySceneFrame);

constexpr int kListRows = 50;  // four widgets a row
constexpr Vec2 kListSize{800, 600};

// A list screen of 200 widgets, put together the way screen files are: fifty rows, each a
// button with a face, an icon, a label and a badge, in a scrolling list on a canvas.
void BuildWidgetScreen(Application& app) {
  Scene& scene = app.scene();
  Scene::BuildScope scope(scene);
  Object& root = scene.CreateObject("Screen");
  root.AddComponent<ui::Canvas>();
  Object& listObject = ui::widgets::Create(root, "list", {0.5f, 0.5f}, kListSize);
  ui::widgets::AddImage(listObject, nullptr, Color{1, 1, 1, 0});
  auto& list = listObject.AddComponent<ui::ScrollList>();
  list.settings.spacing = 8;
  const ui::TextStyle label;
  for (int i = 0; i < kListRows; ++i) {
    Object& row = ui::widgets::Create(list.content(), "Row", {0.5f, 1}, {760, 80});
    ui::widgets::AddButton(row);
    ui::widgets::AddImage(ui::widgets::Create(row, "icon", {0, 0.5f}, {60, 60}, {50, 0}));
    ui::widgets::AddText(ui::widgets::Create(row, "label", {0.5f, 0.5f}, {400, 60}), "Row " + std::to_string(i), label);
    ui::widgets::AddImage(ui::widgets::Create(row, "badge", {1, 0.5f}, {48, 48}, {-50, 0}));
  }
}

// The wheel turns over the list every frame, back and forth: each frame hit-tests the screen,
// scrolls and lays out the rows, and updates every widget; headless, nothing is drawn.
void BM_UiFrame(benchmark::State& state) {
  Vec2 middle;  // found once, so the loop times the frame and not the bench's own lookup
  const auto build = [&middle](Application& app) {
    BuildWidgetScreen(app);
    middle = app.scene().Find("Screen")->GetComponent<ui::Canvas>()->outputSize() / 2;
  };
  RunAppFrames(state, "kickpals-bench-ui", build, [&middle](Application& app, int64_t frame) {
    app.input().PushWheel({middle, {0, (frame / 20) % 2 ? 1.0f : -1.0f}});
  });
}
BENCHMARK(BM_UiFrame);

}  // namespace

int main(int argc, char** argv) {
  const BenchFigures t(argc, argv);
  if (t.ran("BM_EngineFrame") && t.ran("BM_Box2DStep"))
    std::printf("ratio engine_frame_vs_box2d_step: %.3f\n", t.seconds("BM_EngineFrame") / t.seconds("BM_Box2DStep"));
  if (t.ran("BM_EmptySceneFrame")) std::printf("fps empty_scene: %.0f\n", 1.0 / t.seconds("BM_EmptySceneFrame"));
  if (t.ran("BM_UiFrame") && t.ran("BM_EmptySceneFrame"))
    std::printf("ratio ui_frame_vs_empty_frame: %.2f\n", t.seconds("BM_UiFrame") / t.seconds("BM_EmptySceneFrame"));
  return 0;
}
