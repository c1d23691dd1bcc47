#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/FrameSystem.h"

namespace engine {

class Camera;
class Renderer;
class Scene;
class ScreenLayer;

struct ScreenshotResult {
  std::string path;
  bool ok = false;
  std::string error;  // why it was not written
};

// Draws the frame at the end of it: the world (every active SpriteRenderer of the scene,
// sorted by layer, then order, then creation) through the main camera, then the screen layers.
// Windowed, it draws and presents every frame. Headless, it draws only in frames for which a
// screenshot was requested. It registers itself as the scene's RenderSystem service.
class RenderSystem : public FrameSystem {
 public:
  enum class Mode { Windowed, Headless };
  RenderSystem(Scene& scene, Renderer& renderer, Mode mode);
  ~RenderSystem() override;

  Renderer& renderer() const { return renderer_; }
  Mode mode() const { return mode_; }
  // The camera the world is drawn through, or nullptr (then only the screen layers draw).
  Camera* mainCamera() const;

  void AddScreenLayer(ScreenLayer* layer);
  void RemoveScreenLayer(ScreenLayer* layer);

  // Writes a PNG of this frame when it ends. Failures are also reported on stderr.
  void RequestScreenshot(std::string path);
  const std::optional<ScreenshotResult>& lastScreenshot() const { return lastScreenshot_; }

  // Draws the world and the screen layers now, without presenting.
  void DrawFrame();
  // Keeps the main camera's pixel size in step with the output before the game reads it.
  void BeginFrame() override;
  void EndFrame() override;

 private:
  void DrawWorld(Camera& camera);

  Scene& scene_;
  Renderer& renderer_;
  Mode mode_;
  std::vector<ScreenLayer*> layers_;
  std::vector<std::string> screenshotRequests_;
  std::optional<ScreenshotResult> lastScreenshot_;
};

}  // namespace engine
