#pragma once

namespace engine {

// Force: a continuous push consumed by the next physics step (newtons).
// Impulse: an instant change of momentum (newton-seconds).
enum class ForceMode2D { Force, Impulse };

}  // namespace engine
