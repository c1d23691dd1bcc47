#pragma once
#include <vector>

namespace engine {
class Object;
class PhysicsWorld;
}  // namespace engine

// Rumble pairs stand closer together than a pair is wide (x = -4, -3, 0, 3), so each pair gets
// a collision layer of its own (1, 2, ...) that meets the arena's layer 0 but no other pair's.
// The two fighters of one pair still meet each other.
void SeparatePairs(engine::PhysicsWorld& world, const std::vector<engine::Object*>& pairs);
