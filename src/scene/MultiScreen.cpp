/*
 * Computes the fit from the main camera's pixel size and applies it to the canvas and the listed
 * menus. Start launches After, which waits, may go full screen and calls Fit. Fit records the
 * sizes it used, and LateUpdate compares them with the current ones to decide on a refit.
 */
#include "scene/MultiScreen.h"

#include <algorithm>

#include "platform/app/Display.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

void MultiScreen::Awake() {
  if (engine::Object* camera = UICamera.get()) camera->DontDestroyOnLoad();
}

void MultiScreen::Start() { StartRoutine(After()); }

engine::Routine MultiScreen::After() {
  co_await engine::WaitSeconds(kFirstFitDelay);
  // The desktop development platform keeps its window, so the game can be worked on beside it.
  const auto* device = scene().GetService<engine::Device>();
  // With no Device service the platform counts as a player's, so full screen is still requested.
  if (auto* display = scene().GetService<engine::Display>();
      display && !(device && device->platform() == engine::Platform::DevelopmentDesktop))
    display->SetFullscreen(true);
  Fit();
}

void MultiScreen::Fit() {
  const engine::Camera* camera = engine::Camera::MainOf(scene());
  if (!camera || screenSize.x <= 0 || screenSize.y <= 0) return;
  const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
  if (w <= 0 || h <= 0) return;
  fittedPixels_ = {w, h};
  fittedSize_ = camera->orthographicSize;
  fitted_ = true;

  const float rx = w / screenSize.x, ry = h / screenSize.y;
  // f is at most 1: 2560x1080 over 1280x720 gives rx = 2, ry = 1.5 and f = 0.75.
  f = std::min(rx, ry) / std::max(rx, ry);
  scalerScale = {rx, ry};
  if (engine::ui::Canvas* canvas = scaler.get()) canvas->SetFitMode(engine::ui::CanvasFit::Mode::Expand);
  scaleSize = 2 * camera->orthographicSize / kDesignVisibleHeight;
  for (const auto& menu : menus) {
    engine::Object* root = menu.get();
    if (!root) continue;
    // The axis with the larger ratio shrinks by f, so 2 * 0.75 brings x back to y's 1.5.
    root->transform().SetLocalScale(rx > ry ? engine::Vec3(f, 1, 1) : engine::Vec3(1, f, 1));
  }
}

void MultiScreen::LateUpdate() {
  const engine::Camera* camera = engine::Camera::MainOf(scene());
  // Until a first fitting has succeeded there are no recorded sizes to compare with.
  if (!fitted_ || !camera) return;
  const engine::Vec2 pixels{static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
  if (!(pixels == fittedPixels_) || camera->orthographicSize != fittedSize_) Fit();
}
