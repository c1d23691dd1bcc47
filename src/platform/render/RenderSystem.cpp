/*
 * BeginFrame fits the main camera to the output, and EndFrame draws, saves the requested
 * screenshots and presents, in that order. DrawFrame paints the world first and then the screen
 * layers over it. Layers are held as plain pointers and not owned, so a layer must be removed
 * before it is destroyed.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

RenderSystem::RenderSystem(Scene& scene, Renderer& renderer, Mode mode)
    : scene_(scene), renderer_(renderer), mode_(mode) {
  scene_.SetService<RenderSystem>(this);
}

RenderSystem::~RenderSystem() {
  // Another RenderSystem may have taken the service since; it is left in place.
  if (scene_.GetService<RenderSystem>() == this) scene_.SetService<RenderSystem>(nullptr);
}

Camera* RenderSystem::mainCamera() const { return Camera::MainOf(scene_); }

void RenderSystem::AddScreenLayer(ScreenLayer* layer) {
  if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) layers_.push_back(layer);
}

void RenderSystem::RemoveScreenLayer(ScreenLayer* layer) { std::erase(layers_, layer); }

void RenderSystem::RequestScreenshot(std::string path) { screenshotRequests_.push_back(std::move(path)); }

void RenderSystem::BeginFrame() {
  if (Camera* camera = mainCamera()) camera->SetPixelSize(renderer_.outputWidth(), renderer_.outputHeight());
}

void RenderSystem::DrawWorld(Camera& camera) {
  std::vector<const SpriteRenderer*> sprites;
  SpriteRenderer::CollectActive(scene_, sprites);
  std::sort(sprites.begin(), sprites.end(),
            [](const SpriteRenderer* a, const SpriteRenderer* b) { return SpriteRenderer::DrawsBefore(*a, *b); });
  for (const SpriteRenderer* s : sprites) s->Draw(renderer_, camera);
}

void RenderSystem::DrawFrame() {
  renderer_.ClearClipRect();
  Camera* camera = mainCamera();
  if (camera) {
    // Done again here because DrawFrame can be called on its own, without BeginFrame.
    camera->SetPixelSize(renderer_.outputWidth(), renderer_.outputHeight());
    renderer_.Clear(camera->clearBackground ? camera->backgroundColor : Color::Black());
    DrawWorld(*camera);
  } else {
    renderer_.Clear(Color::Black());
  }
  // A copy: a layer may unregister itself or another while drawing.
  std::vector<ScreenLayer*> layers = layers_;
  std::stable_sort(layers.begin(), layers.end(),
                   [](const ScreenLayer* a, const ScreenLayer* b) { return a->screenOrder() < b->screenOrder(); });
  for (ScreenLayer* layer : layers) {
    // A layer removed during this pass may already be destroyed, so it is looked up by address
    // before it is used. One added during the pass waits for the next DrawFrame.
    if (std::find(layers_.begin(), layers_.end(), layer) == layers_.end()) continue;
    layer->DrawScreen(renderer_);
    // A clip left set by one layer would cut the next.
    renderer_.ClearClipRect();
  }
}

void RenderSystem::EndFrame() {
  if (mode_ == Mode::Headless && screenshotRequests_.empty()) return;
  DrawFrame();
  // Read back before Present, after which SDL no longer promises the drawn pixels. With several
  // requests, lastScreenshot_ ends up holding the last one.
  for (const std::string& path : screenshotRequests_) {
    ScreenshotResult result{path, false, {}};
    result.ok = renderer_.SavePng(path, &result.error);
    if (!result.ok) std::fprintf(stderr, "screenshot: cannot write %s: %s\n", path.c_str(), result.error.c_str());
    lastScreenshot_ = std::move(result);
  }
  screenshotRequests_.clear();
  if (mode_ == Mode::Windowed) renderer_.Present();
}

}  // namespace engine
