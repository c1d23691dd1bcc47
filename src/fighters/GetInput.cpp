#include "fighters/GetInput.h"

#include "fighters/Player.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"

using namespace engine;

void GetInput::Update() {
  const Device* device = scene().GetService<Device>();
  if (device && device->platform() == Platform::DevelopmentDesktop)
    OnEditor();
  else
    OnAndroid();
}

void GetInput::OnEditor() {
  Player* p = player.get();
  const Device* device = scene().GetService<Device>();
  if (!p || !device) return;
  if (device->GetKeyDown(p->isLeft ? kLeftKey : kRightKey)) p->AddForce();
}
