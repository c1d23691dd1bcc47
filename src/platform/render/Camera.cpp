/*
 * Picks the main camera of a scene and converts between world units and output pixels. Enabled
 * cameras of all scenes share one list, which OnEnable and OnDisable maintain and MainOf filters
 * by scene. Both conversions rest on pixelsPerUnit, which derives from the visible half height, so
 * size, scale and zoom act on them alike.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {
// Enabled cameras of every scene, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

// Erasing a camera that is no longer listed does nothing, so this is fine after OnDisable too.
Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() {
  EnabledCameras().push_back(this);
  if (auto* render = scene().GetService<RenderSystem>())
    SetPixelSize(render->renderer().outputWidth(), render->renderer().outputHeight());
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
  const Scene* scene = Scene::Active();
  return scene ? MainOf(*scene) : nullptr;
}

Camera* Camera::MainOf(const Scene& scene) {
  Camera* first = nullptr;
  for (Camera* c : EnabledCameras()) {
    if (&c->scene() != &scene) continue;
    if (c->object().tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

void Camera::SetPixelSize(int width, int height) {
  // At least one pixel each way, so the aspect in visibleHalfWidth never divides by zero.
  pixelWidth_ = std::max(1, width);
  pixelHeight_ = std::max(1, height);
}

float Camera::visibleHalfHeight() const { return orthographicSize * std::fabs(transform().localScale().y) * zoom; }

float Camera::visibleHalfWidth() const { return visibleHalfHeight() * float(pixelWidth_) / float(pixelHeight_); }

float Camera::pixelsPerUnit() const {
  const float half = visibleHalfHeight();
  return half > 0 ? float(pixelHeight_) / (2 * half) : 0;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
  const Vec2 eye = transform().position().xy();
  const float ppu = pixelsPerUnit();
  // With 1280 by 720 pixels and a half height of 5 there are 72 pixels per unit: a point one unit
  // right of and above the eye lands on (712, 288).
  return {(world.x - eye.x) * ppu + pixelWidth_ * 0.5f, pixelHeight_ * 0.5f - (world.y - eye.y) * ppu};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
  const Vec2 eye = transform().position().xy();
  const float ppu = pixelsPerUnit();
  // A view of no height has no scale to divide by, so each pixel maps to the eye.
  if (ppu <= 0) return eye;
  return {eye.x + (screen.x - pixelWidth_ * 0.5f) / ppu, eye.y + (pixelHeight_ * 0.5f - screen.y) / ppu};
}

}  // namespace engine
