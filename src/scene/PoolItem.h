#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Base of every pooled list row. The pool never calls OnSpawn/OnDespawn itself: the list
// screens call OnSpawn on each row they take.
class PoolItem : public engine::Component {
 public:
  engine::Transform* m_transform = nullptr;
  engine::Object* obj = nullptr;

  void Reset() { Cache(); }
  void Add() { Cache(); }
  virtual void OnSpawn() {}
  virtual void OnDespawn() {}

 protected:
  void Awake() override { Cache(); }

 private:
  void Cache() {
    m_transform = &transform();
    obj = &object();
  }
};
