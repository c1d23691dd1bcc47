#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// Orthographic view of the world, placed by its object's position (z ignored, no rotation).
// Visible height in world units = 2 * orthographicSize * |local scale y| * zoom: the object's
// scale and `zoom` are zoom-out factors multiplying the visible extent (scale 1.7 shows 1.7
// times as much). `zoom` is the framing's own, on top of what the game sets (CameraFollow's
// frame widens a narrow view with it), so the game's size and scale read as it set them.
// The visible width follows from the pixel aspect. World y points up, screen y down.
class Camera : public Component {
 public:
  ~Camera() override;

  float orthographicSize = 5;
  float zoom = 1;
  Color backgroundColor = Color::Hex(0x31456b);
  bool clearBackground = true;

  // The first active, enabled camera of the active scene whose object is tagged "MainCamera";
  // failing that, the first one enabled. nullptr when there is none.
  static Camera* main();
  // The same rule for one scene.
  static Camera* MainOf(const Scene& scene);

  // Size of what it draws to; the RenderSystem sets it from the renderer's output each frame.
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  void SetPixelSize(int width, int height);

  // Half the visible height after the zoom-out scale and the zoom.
  float visibleHalfHeight() const;
  float visibleHalfWidth() const;
  // Output pixels per world unit.
  float pixelsPerUnit() const;

  // Output pixels, top-left origin.
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int pixelWidth_ = 1280;
  int pixelHeight_ = 720;
};

}  // namespace engine
