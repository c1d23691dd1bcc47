#pragma once

namespace engine {

// An engine module that takes part in the frame: input, physics, drawing, sound.
// The scene calls these at their fixed places in the frame; systems run in the order added.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  // Step 1: window and input events become this frame's presses, keys and text.
  virtual void BeginFrame() {}
  // Step 2: the physics steps and their contact deliveries.
  virtual void Simulate() {}
  // Step 5, last: after LateUpdate and end-of-frame destruction (drawing, sound bookkeeping).
  virtual void EndFrame() {}
};

}  // namespace engine
