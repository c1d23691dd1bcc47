#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

// Small show, hide and cast helpers used throughout the screens.
struct ObjectExtension {
  static void Show(engine::Component* c) { if (c) c->object().SetActive(true); }
  static void Hide(engine::Component* c) { if (c) c->object().SetActive(false); }
  static void Show(engine::Object* o) { if (o) o->SetActive(true); }
  static void Hide(engine::Object* o) { if (o) o->SetActive(false); }

  // The component as a T, or nullptr when it is not one.
  template <class T>
  static T* Cast(engine::Component* c) { return dynamic_cast<T*>(c); }

  // Fixed-point with exactly one digit after the decimal point: 2 → "2.0", 3.5 → "3.5".
  static std::string GetFloatWithOneBehind(float value);
};
