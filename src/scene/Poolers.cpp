/*
 * Serves copies of templates by reuse. Each GetObject finds the template's list, takes the first
 * inactive copy in it and instantiates a new one when none is free. Being inactive in the
 * hierarchy is the sole mark of a free copy, so there is no call to return one: ClearObject and
 * ClearAll free copies just by switching them off.
 */
#include "scene/Poolers.h"

#include <cassert>

#include "platform/core/Scene.h"

engine::Handle<Poolers> Poolers::Ins;

void Poolers::Awake() {
  Ins = engine::Handle<Poolers>(*this);  // no duplicate check: the newest pool serves
  object().DontDestroyOnLoad();
}

// The first request for a template adds an empty list. The key is the template's address, so two
// templates with equal content keep separate lists.
std::vector<engine::Handle<PoolItem>>& Poolers::ListFor(const engine::Template& tmpl) { return pool[&tmpl]; }

PoolItem* Poolers::TakeFree(std::vector<engine::Handle<PoolItem>>& list) {
  for (const auto& handle : list) {
    PoolItem* item = handle.get();
    // The test covers the parents too: a copy under a hidden screen is free even if its own flag
    // is still on.
    if (item && !item->object().activeInHierarchy()) return item;
  }
  return nullptr;
}

PoolItem* Poolers::MakeCopy(const engine::Template& tmpl, engine::Object* parent,
                            std::vector<engine::Handle<PoolItem>>& list) {
  engine::Object& copy = scene().Instantiate(tmpl, parent);
  auto* item = copy.GetComponent<PoolItem>();
  assert(item && "a pooled template must carry a PoolItem on its root");
  list.emplace_back(item);
  return item;
}

PoolItem* Poolers::GetObject(const engine::Template& tmpl, engine::Object* parent) {
  auto& list = ListFor(tmpl);
  if (PoolItem* item = TakeFree(list)) {
    item->object().SetParent(parent, true);
    item->object().SetActive(true);
    return item;
  }
  return MakeCopy(tmpl, parent, list);
}

PoolItem* Poolers::GetObject(const engine::Template& tmpl) {
  auto& list = ListFor(tmpl);
  if (PoolItem* item = TakeFree(list)) {
    item->transform().SetPosition({0, 0, 0});
    item->transform().SetRotation(0);
    item->object().SetParent(&object(), true);
    item->object().SetActive(true);
    return item;
  }
  PoolItem* item = MakeCopy(tmpl, nullptr, list);
  item->transform().SetPosition({0, 0, 0});
  item->transform().SetRotation(0);
  return item;
}

PoolItem* Poolers::GetObject(const engine::Template& tmpl, engine::Vec3 position, float rotation) {
  auto& list = ListFor(tmpl);
  PoolItem* item = TakeFree(list);
  if (!item) item = MakeCopy(tmpl, nullptr, list);
  item->transform().SetPosition(position);
  item->transform().SetRotation(rotation);
  item->object().SetActive(true);
  return item;
}

void Poolers::ClearObject(const engine::Template& tmpl) {
  // Looked up with find, not ListFor, so that clearing a template never requested adds no entry.
  auto it = pool.find(&tmpl);
  if (it == pool.end()) return;
  for (const auto& handle : it->second)
    if (PoolItem* item = handle.get()) item->object().SetActive(false);
}

void Poolers::ClearAll() {
  for (auto& [tmpl, list] : pool)
    for (const auto& handle : list)
      if (PoolItem* item = handle.get()) item->object().SetActive(false);
}
