/*
 * Polls the device each frame and turns a press of the fighter's key into a kick.
 */
#include "fighters/GetInput.h"

#include "fighters/Player.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"

using namespace engine;

void GetInput::Start() { device_ = scene().GetService<Device>(); }

void GetInput::Update() {
  // A scene without a device takes the OnAndroid path, which does nothing.
  if (device_ && device_->platform() == Platform::DevelopmentDesktop)
    OnEditor();
  else
    OnAndroid();
}

void GetInput::OnEditor() {
  Player* p = player.get();
  if (!p || !device_) return;
  if (device_->GetKeyDown(p->isLeft ? kLeftKey : kRightKey)) p->AddForce();
}
