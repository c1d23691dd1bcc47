/*
 * Hands out object ids from a table of reusable slots and tells stale ids from live ones.
 * Unregistering raises the slot's generation: an id with generation 1 stops resolving once the
 * slot moves to 2, even after another object takes the slot.
 */
#include <vector>

#include "platform/core/ObjectId.h"

namespace engine {

namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);  // slot 0 is never used
  return slots;
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}
}  // namespace

ObjectId ObjectRegistry::Register(Object* object) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = object;
  return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
  auto& slots = Slots();
  // The generation check also makes a repeated call harmless; otherwise the slot would enter the
  // free list twice and be given to two objects.
  if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
  slots[id.index].object = nullptr;
  ++slots[id.index].generation;
  FreeSlots().push_back(id.index);
}

Object* ObjectRegistry::Resolve(ObjectId id) {
  auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return nullptr;
  const Slot& s = slots[id.index];
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace engine
