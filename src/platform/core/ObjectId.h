#pragma once
#include <cstdint>

namespace engine {

// Identity of an object: a slot and the generation the slot had when the object was made.
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  constexpr bool operator==(const ObjectId&) const = default;
};

class Object;

// Process-wide table that says whether an object id still names a live object.
class ObjectRegistry {
 public:
  static ObjectId Register(Object* object);
  static void Unregister(ObjectId id);
  static Object* Resolve(ObjectId id);
};

}  // namespace engine
