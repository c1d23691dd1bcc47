#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class Camera;
class Renderer;
class Scene;

// Draws a sprite at its object's world position, rotation and scale, through the main camera.
// Overlap: a higher sortingLayer draws over a lower one, then a higher sortingOrder, then the
// renderer created later.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer();
  ~SpriteRenderer() override;

  SpriteRef sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingLayer = 0;
  int sortingOrder = 0;

  uint64_t creationIndex() const { return creationIndex_; }
  // World-space axis-aligned box of the drawn sprite (empty without a sprite).
  Rect bounds() const;

  void Draw(Renderer& renderer, const Camera& camera) const;
  // The active, enabled renderers of a scene, in no particular order.
  static void CollectActive(const Scene& scene, std::vector<const SpriteRenderer*>& out);
  // The drawing order above.
  static bool DrawsBefore(const SpriteRenderer& a, const SpriteRenderer& b);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t creationIndex_;
};

}  // namespace engine
