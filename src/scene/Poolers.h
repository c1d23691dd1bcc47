#pragma once
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "scene/PoolItem.h"

// Keeps every copy it ever made of each row template and hands out one that is not in use
// (its object is not active in the hierarchy) before making a new one.
class Poolers : public engine::Component {
 public:
  // A handle: the pool outlives scene loads but not its own destruction.
  static engine::Handle<Poolers> Ins;

  // Copies per template, in creation order. Copies are never removed; one destroyed from
  // outside reads empty and is skipped.
  std::unordered_map<const engine::Template*, std::vector<engine::Handle<PoolItem>>> pool;

  // A free copy re-parented under `parent` (world position kept) and activated, or a new one
  // made under `parent` at the template's local placement.
  PoolItem* GetObject(const engine::Template& tmpl, engine::Object* parent);
  // A free copy moved to the world origin under the pool's own object, or a new top-level copy there.
  PoolItem* GetObject(const engine::Template& tmpl);
  // A free copy, or a new top-level one, at this world position and rotation.
  PoolItem* GetObject(const engine::Template& tmpl, engine::Vec3 position, float rotation);
  void ClearObject(const engine::Template& tmpl);
  void ClearAll();

 protected:
  void Awake() override;

 private:
  std::vector<engine::Handle<PoolItem>>& ListFor(const engine::Template& tmpl);
  PoolItem* TakeFree(std::vector<engine::Handle<PoolItem>>& list);
  PoolItem* MakeCopy(const engine::Template& tmpl, engine::Object* parent,
                     std::vector<engine::Handle<PoolItem>>& list);
};
