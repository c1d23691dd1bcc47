/*
 * Builds one fighter in code, so that its kicks, leg control and drivers can be tested without
 * content files or a full match. The constructor sets up the services and input, then creates the
 * parts and wires them together; a test adjusts the public members and calls Frames to advance the
 * scene. The raw pointers don't own their targets and dangle once a test destroys the fighter.
 */
#pragma once
#include <memory>

#include "fighters/AI.h"
#include "fighters/GetInput.h"
#include "fighters/Player.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/device/Random.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

// A bare fighter in a weightless world: a head with the Player and its drivers, a leg on the
// hip hinge, and a free foot with the kick point half a unit to its right.
class FighterRig {
 public:
  explicit FighterRig(bool isLeft, engine::Platform platform = engine::Platform::Player)
      : device(platform) {
    using namespace engine;
    scene.SetService<Device>(&device);
    scene.SetService<Random>(&random);
    device.SetInput(&input);
    // With no gravity, the foot's speed comes from kicks alone.
    world.SetGravity({0, 0});
    Scene::BuildScope scope(scene);
    Object& root = scene.CreateObject(isLeft ? "Left" : "Right");
    head = &scene.CreateObject("Head", &root);
    head->SetTag(isLeft ? "PlayerHead" : "PlayerHead2");
    head->AddComponent<Rigidbody2D>();
    head->AddComponent<CircleCollider2D>();
    Object& leg = scene.CreateObject("Leg", &root);
    leg.transform().SetPosition({0, -1});
    auto& legBody = leg.AddComponent<Rigidbody2D>();
    leg.AddComponent<BoxCollider2D>().size = {0.15f, 1};
    Object& foot = scene.CreateObject("Foot", &root);
    // No joint holds the foot, and it stands clear of the head and leg.
    foot.transform().SetPosition({3, 0});
    footBody = &foot.AddComponent<Rigidbody2D>();
    foot.AddComponent<BoxCollider2D>().size = {1, 1};
    Object& forcePos = scene.CreateObject("ForcePos", &foot);
    forcePos.transform().SetLocalPosition({0.5f, 0});
    hip = &head->AddComponent<HingeJoint2D>();
    hip->connectedBody = &legBody;
    hip->anchor = {0, -0.5f};
    player = &head->AddComponent<Player>();
    player->isLeft = isLeft;
    player->leg = &leg;
    player->foot = footBody;
    player->forcePos = &forcePos;
    player->hipJoint = hip;
    // One step of 1/60 s at this force adds an upward speed of 60 / mass / 60, which the kick
    // tests expect.
    player->force = {0, 60};
    getInput = &head->AddComponent<GetInput>();
    getInput->player = player;
    // Enabled from the start, so a test that wants no computer kicks must disable it before the
    // first frame.
    ai = &head->AddComponent<AI>();
    ai->player = player;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.RunFrame(1.0 / 60);
  }

  // Must stay declared before world and input, whose initialisers add systems to it.
  engine::Scene scene;
  engine::PhysicsWorld& world = scene.AddSystem(std::make_unique<engine::PhysicsWorld>(scene));
  engine::Input& input = scene.AddSystem(std::make_unique<engine::Input>());
  engine::Device device;
  engine::Random random{7};
  engine::Object* head = nullptr;
  engine::Rigidbody2D* footBody = nullptr;
  engine::HingeJoint2D* hip = nullptr;
  Player* player = nullptr;
  GetInput* getInput = nullptr;
  AI* ai = nullptr;
};
