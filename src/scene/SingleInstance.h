#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

// The services that live for the whole run (profile, match controller, screen root) keep one
// instance: a newcomer that finds `ins` alive destroys its own object and returns false; the
// first one claims `ins` and survives scene loads. A handle, so a destroyed instance reads empty.
template <class T>
bool ClaimSingleInstance(engine::Handle<T>& ins, T& self) {
  if (ins && ins.get() != &self) {
    self.object().scene().Destroy(self.object());
    return false;
  }
  ins = engine::Handle<T>(self);
  self.object().DontDestroyOnLoad();
  return true;
}
